#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {
class Button;
class Slider;
class Text;
}  // namespace Engine::UI

namespace Game {

class SandboxBounces;
class SandboxLauncher;

// The sandbox's screen UI at work: the launch button sends a ball, the slider sets the game's
// time scale (0 to 2), and the labels show the contact count, the balls out and the time scale.
// Leaving the scene puts the time scale back to 1.
class SandboxHud : public Engine::Component {
public:
    static constexpr float MAX_TIME_SCALE = 2.0f;

    struct Widgets {
        Engine::UI::Text* contacts = nullptr;
        Engine::UI::Text* balls = nullptr;
        Engine::UI::Text* timeScale = nullptr;
        Engine::UI::Button* launch = nullptr;
        Engine::UI::Slider* timeSlider = nullptr;
    };

    SandboxHud(SandboxLauncher& launcher, SandboxBounces& bounces, const Widgets& widgets);

    Engine::UI::Text* ContactsLabel() const { return _contacts.Get(); }
    Engine::UI::Text* BallsLabel() const { return _balls.Get(); }
    Engine::UI::Text* TimeScaleLabel() const { return _timeScale.Get(); }
    Engine::UI::Button* LaunchButton() const { return _launch.Get(); }
    Engine::UI::Slider* TimeSlider() const { return _timeSlider.Get(); }

protected:
    void OnCreate() override;
    void EveryFrame() override;
    void OnDestruction() override;

private:
    void OnLaunchClicked();
    void OnTimeScaleChanged(float value);
    void Refresh();

    Engine::Ref<SandboxLauncher> _launcher;
    Engine::Ref<SandboxBounces> _bounces;
    Engine::Ref<Engine::UI::Text> _contacts;
    Engine::Ref<Engine::UI::Text> _balls;
    Engine::Ref<Engine::UI::Text> _timeScale;
    Engine::Ref<Engine::UI::Button> _launch;
    Engine::Ref<Engine::UI::Slider> _timeSlider;
    // What the labels show, so text is rebuilt only on a change.
    std::int64_t _shownContacts = -1;
    int _shownBalls = -1;
    float _shownTimeScale = -1.0f;
};

}  // namespace Game
