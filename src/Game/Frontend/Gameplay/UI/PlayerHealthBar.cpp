/*
 * Mirrors the player's hit points on a slider and a number by listening to the health data's
 * events. The first frame either hides the bar, when the avatar shows its own, or subscribes and
 * draws the current values. Death unsubscribes and ResumeRefreshing subscribes again. A non-null
 * _healthData marks the bar as listening, which keeps the handlers from being added twice.
 */
#include "Game/Frontend/Gameplay/UI/PlayerHealthBar.h"

#include <cstdio>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"

namespace Game {

void PlayerHealthBar::SetWidgets(Engine::UI::Slider& slider, Engine::UI::Text& text) {
    _slider = &slider;
    _text = &text;
}

void PlayerHealthBar::OnFirstFrame() {
    if (!_playerAvatar) _playerAvatar = Object().GetScene().FindComponent<PlayerAvatar>(true);
    if (PlayerAvatar* avatar = _playerAvatar.Get(); avatar && avatar->ShowOverHpBar()) {
        GetTransform().SetLocalScale(Engine::Vector3(0.0f));
        return;
    }
    if (!_playerRunData) return;
    _healthData = &_playerRunData->HealthData();
    // Refresh is overloaded, so the cast picks the version that takes the event's data.
    _healthData->OnChangeHp.Add<static_cast<void (PlayerHealthBar::*)(const HealthChangeData&)>(
        &PlayerHealthBar::Refresh)>(this);
    _healthData->OnDeath.Add<&PlayerHealthBar::StopRefreshing>(this);
    // The events report later changes, so the starting values are drawn by hand.
    Refresh(_healthData->Current(), _healthData->Max());
}

void PlayerHealthBar::ResumeRefreshing() {
    if (_healthData || !_playerRunData) return;
    // A hidden bar also has no _healthData, so the avatar is asked again here to keep such a bar
    // from starting to listen.
    if (PlayerAvatar* avatar = _playerAvatar.Get(); avatar && avatar->ShowOverHpBar()) return;
    _healthData = &_playerRunData->HealthData();
    _healthData->OnChangeHp.Add<static_cast<void (PlayerHealthBar::*)(const HealthChangeData&)>(
        &PlayerHealthBar::Refresh)>(this);
    _healthData->OnDeath.Add<&PlayerHealthBar::StopRefreshing>(this);
    Refresh(_healthData->Current(), _healthData->Max());
}

void PlayerHealthBar::Refresh(const HealthChangeData& data) { Refresh(data.Current(), data.Max()); }

void PlayerHealthBar::Refresh(int current, int max) {
    if (Engine::UI::Slider* slider = _slider.Get()) {
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValueWithoutNotify(static_cast<float>(current));
    }
    Engine::UI::Text* text = _text.Get();
    // The slider is updated before this check because the maximum can change alone: going from 50
    // of 100 to 50 of 120 moves the slider and leaves the number. The initial -1 lets a first
    // value of 0 be drawn.
    if (!text || current == _shownHealth) return;
    _shownHealth = current;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", current);
    text->SetText(buffer);
}

void PlayerHealthBar::StopRefreshing() {
    if (!_healthData) return;
    _healthData->OnChangeHp.Remove<static_cast<void (PlayerHealthBar::*)(const HealthChangeData&)>(
        &PlayerHealthBar::Refresh)>(this);
    _healthData->OnDeath.Remove<&PlayerHealthBar::StopRefreshing>(this);
    // The maximum is read before the pointer is dropped, then the empty bar is drawn: a player
    // with a maximum of 100 ends at 0 of 100.
    const int max = _healthData->Max();
    _healthData = nullptr;
    Refresh(0, max);
}

}  // namespace Game
