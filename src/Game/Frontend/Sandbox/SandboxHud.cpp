/*
 * Ties the screen widgets to the launcher, the bounce counter and the engine's time scale. Input
 * arrives through two callbacks: the button asks the launcher for a random launch, and the slider
 * writes the time scale. Output is polled, as Refresh compares the live values with the last ones
 * shown on every frame. Launcher, bounces and widgets are checked before each use, so an absent
 * one is skipped.
 */
#include "Game/Frontend/Sandbox/SandboxHud.h"

#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Frontend/Sandbox/SandboxBounces.h"
#include "Game/Frontend/Sandbox/SandboxLauncher.h"
#include "Game/Frontend/Sandbox/SandboxLayout.h"

namespace Game {

SandboxHud::SandboxHud(SandboxLauncher& launcher, SandboxBounces& bounces, const Widgets& widgets)
    : _launcher(&launcher),
      _bounces(&bounces),
      _contacts(widgets.contacts),
      _balls(widgets.balls),
      _timeScale(widgets.timeScale),
      _launch(widgets.launch),
      _timeSlider(widgets.timeSlider) {}

void SandboxHud::OnCreate() {
    if (Engine::UI::Button* button = _launch.Get()) button->OnClick.Add<&SandboxHud::OnLaunchClicked>(this);
    if (Engine::UI::Slider* slider = _timeSlider.Get()) {
        // The callback is added after the range and value are set, so this setup cannot itself
        // write the time scale.
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(MAX_TIME_SCALE);
        slider->SetValueWithoutNotify(Engine::Time::TimeScale());
        slider->OnValueChanged.Add<&SandboxHud::OnTimeScaleChanged>(this);
    }
    // The remembered values start at -1, which no contact count equals, so this first call fills
    // the labels before any frame has run.
    Refresh();
}

void SandboxHud::EveryFrame() { Refresh(); }

void SandboxHud::OnDestruction() { Engine::Time::SetTimeScale(1.0f); }

void SandboxHud::OnLaunchClicked() {
    if (SandboxLauncher* launcher = _launcher.Get()) launcher->LaunchRandom();
}

void SandboxHud::OnTimeScaleChanged(float value) { Engine::Time::SetTimeScale(value); }

void SandboxHud::Refresh() {
    if (SandboxBounces* bounces = _bounces.Get(); bounces && bounces->ContactCount() != _shownContacts) {
        // Remembered even when the label is absent, so the branch is not entered again until the
        // count changes.
        _shownContacts = bounces->ContactCount();
        if (Engine::UI::Text* label = _contacts.Get()) label->SetText(fmt::format("Contacts: {}", _shownContacts));
    }
    if (SandboxLauncher* launcher = _launcher.Get(); launcher && launcher->BallCount() != _shownBalls) {
        _shownBalls = launcher->BallCount();
        if (Engine::UI::Text* label = _balls.Get())
            label->SetText(fmt::format("Balls {} / {}", _shownBalls, SandboxLayout::MAX_BALLS));
    }
    // An exact comparison is enough, because the remembered value is a plain copy of the one read
    // here.
    if (Engine::Time::TimeScale() != _shownTimeScale) {
        _shownTimeScale = Engine::Time::TimeScale();
        if (Engine::UI::Text* label = _timeScale.Get()) label->SetText(fmt::format("Time x{:.2f}", _shownTimeScale));
        // Someone else may have changed the time scale; keep the slider honest.
        if (Engine::UI::Slider* slider = _timeSlider.Get()) slider->SetValueWithoutNotify(_shownTimeScale);
    }
}

}  // namespace Game
