#include "Game/Frontend/Gameplay/UI/HealthBar.h"

#include <cstdio>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"
#include "Game/Frontend/Gameplay/UI/UIFollower.h"

namespace Game {

namespace {

// The handlers carry the model they were subscribed to, so a bar that has moved on to another
// character can tell an old model's event from its own and drop that subscription then (the old
// model is alive while it fires; it may be gone at any other time, so the bar never reaches for it).
struct ChangeHandler {
    HealthBar* bar;
    HealthData* source;
    void operator()(const HealthChangeData& data) const;
};
struct DeathHandler {
    HealthBar* bar;
    HealthData* source;
    void operator()() const;
};

void Unsubscribe(HealthBar* bar, HealthData& source) {
    source.OnChangeHp.Remove(Engine::Delegate<const HealthChangeData&>::FromFunctor(bar, ChangeHandler{bar, &source}));
    source.OnDeath.Remove(Engine::Delegate<>::FromFunctor(bar, DeathHandler{bar, &source}));
}

}  // namespace

void ChangeHandler::operator()(const HealthChangeData& data) const {
    if (bar->Watched() != source) return Unsubscribe(bar, *source);
    bar->Refresh(data);
}

void DeathHandler::operator()() const {
    if (bar->Watched() != source) return Unsubscribe(bar, *source);
    bar->Destroy();
}

void HealthBar::SetWidgets(Engine::UI::Slider& slider, Engine::UI::Text& text, Game::UIFollower& follower) {
    _slider = &slider;
    _text = &text;
    _uiFollower = &follower;
}

float HealthBar::Shown() const {
    Engine::UI::Slider* slider = _slider.Get();
    return slider ? slider->GetTransform().LocalScale().x : 0.0f;
}

void HealthBar::SetShown(float scale) {
    if (Engine::UI::Slider* slider = _slider.Get()) {
        Engine::Vector3 s = slider->GetTransform().LocalScale();
        s.x = scale;
        slider->GetTransform().SetLocalScale(s);
    }
}

void HealthBar::Watch(HealthData& healthData) {
    _healthData = &healthData;
    Unsubscribe(this, healthData);  // once only, even if this model was watched before
    healthData.OnChangeHp.Add(
        Engine::Delegate<const HealthChangeData&>::FromFunctor(this, ChangeHandler{this, &healthData}));
    healthData.OnDeath.Add(Engine::Delegate<>::FromFunctor(this, DeathHandler{this, &healthData}));
}

void HealthBar::Initialize(HealthData& healthData, Engine::Transform& targetTransform) {
    if (Game::UIFollower* follower = _uiFollower.Get()) follower->SetTarget(&targetTransform);
    SetShown(0.0f);
    // A previous model is not touched: its next event finds the bar moved on and unsubscribes.
    if (&healthData != _healthData) Watch(healthData);
    _phase = Phase::Idle;
    Refresh(healthData.Current(), healthData.Max(), false);
}

void HealthBar::Refresh(const HealthChangeData& data) { Refresh(data.Current(), data.Max(), true); }

void HealthBar::Refresh(int currentHealth, int maxHealth, bool showHpBar) {
    if (Engine::UI::Slider* slider = _slider.Get()) {
        slider->SetMaxValue(static_cast<float>(maxHealth));
        slider->SetValueWithoutNotify(static_cast<float>(currentHealth));
    }
    SetText(currentHealth);
    if (showHpBar) ShowHpBar();
}

void HealthBar::SetText(int currentHealth) {
    if (currentHealth == _shownHealth) return;
    _shownHealth = currentHealth;
    Engine::UI::Text* text = _text.Get();
    if (!text) return;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", currentHealth);
    text->SetText(buffer);  // short enough to stay inside the string's own buffer
}

void HealthBar::ShowHpBar() {
    _phase = Phase::Showing;
    _phaseFrom = Shown();
    _phaseTime = 0.0f;
}

void HealthBar::EveryFrame() {
    if (_phase == Phase::Idle) return;
    const float dt = Engine::Time::UnscaledDeltaTime();
    _phaseTime += dt;
    switch (_phase) {
        case Phase::Showing: {
            // The hide delay counts from the last change, while the bar is still growing.
            const float grow = _timing.showSeconds > 0.0f ? Engine::Clamp01(_phaseTime / _timing.showSeconds) : 1.0f;
            SetShown(Engine::Lerp(_phaseFrom, 1.0f, grow));
            if (_phaseTime >= _timing.hideDelay) {
                _phase = Phase::Hiding;
                _phaseFrom = Shown();
                _phaseTime = 0.0f;
            }
            break;
        }
        case Phase::Hiding: {
            const float t = _timing.hideSeconds > 0.0f ? Engine::Clamp01(_phaseTime / _timing.hideSeconds) : 1.0f;
            SetShown(Engine::Lerp(_phaseFrom, 0.0f, t));
            if (t >= 1.0f) _phase = Phase::Idle;
            break;
        }
        case Phase::Idle:
            break;
    }
}

void HealthBar::Release() {
    if (_healthData) Unsubscribe(this, *_healthData);
    Forget();
}

void HealthBar::Forget() {
    _healthData = nullptr;
    _phase = Phase::Idle;
}

void HealthBar::Destroy() {
    Release();
    if (_healthBarPool) _healthBarPool->ReturnHealthBar(*this);
}

}  // namespace Game
