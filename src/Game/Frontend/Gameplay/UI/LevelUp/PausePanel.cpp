/*
 * Polls input and turns Escape or lost focus into a pause, keeping the open flag, the canvas group
 * and the time scale in step. Show sets the scale to 0 and Close sets it back to 1 unless a
 * level-up still needs the freeze, while the win and lose events hide the panel without touching
 * time. Construct has to come before the Close made at creation for that call to reset the scale,
 * since Close returns early without a time manager.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/PausePanel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/ActivePerksPanel.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkDetailsView.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

const int PausePanel::ON_OPEN = Engine::Animator::StringToHash("OnOpen");

void PausePanel::SetUp(Widgets widgets, const LevelUpView* levelUp) {
    _widgets = widgets;
    _levelUp = levelUp;
    if (_widgets._resumeButton) _widgets._resumeButton->OnClick.Add<&PausePanel::Close>(this);
    if (_widgets._menuButton) _widgets._menuButton->OnClick.Add<&PausePanel::LoadMainMenuScene>(this);
}

void PausePanel::Construct(ITimeManager& timeManager, IGameFlow& gameFlow) {
    _timeManager = &timeManager;
    _gameFlow = &gameFlow;
    _gameFlow->OnGameWin().Add<&PausePanel::RunEnded>(this);
    _gameFlow->OnGameLose().Add<&PausePanel::RunEnded>(this);
}

// The flow's events hold handlers bound to this panel, so they are removed before it goes; the
// null pointer makes a second call do nothing.
void PausePanel::OnDestruction() {
    if (_gameFlow) {
        _gameFlow->OnGameWin().Remove<&PausePanel::RunEnded>(this);
        _gameFlow->OnGameLose().Remove<&PausePanel::RunEnded>(this);
    }
    _gameFlow = nullptr;
}

void PausePanel::Show() {
    if (_widgets._activePerksPanel) _widgets._activePerksPanel->RefreshPerks();
    SetVisible(true);
    if (_timeManager) _timeManager->ChangeTimeScaleInstant(0.0f);
    if (_widgets._animator) _widgets._animator->SetTrigger(ON_OPEN);
}

void PausePanel::Close() {
    // Read before SetVisible clears the flag: the level-up check applies to a panel that was
    // really open, so the Close made from OnCreate still sets the time scale to 1.
    const bool wasOpen = _open;
    SetVisible(false);
    if (_widgets._details) _widgets._details->HideDescription();
    if (!_timeManager) return;
    // A level-up that came up in the frame the panel opened is still waiting for its pick: the run
    // stays frozen under it.
    if (wasOpen && _levelUp && _levelUp->IsOpen()) return;
    _timeManager->ChangeTimeScaleInstant(1.0f);
}

void PausePanel::LoadMainMenuScene() { GetRuntime().LoadScene(SceneNames::MAIN_MENU); }

bool PausePanel::CanPause() const {
    if (_open) return false;
    if (_levelUp && _levelUp->IsOpen()) return false;
    // Tap to play, the upgrade window and the end of a run hold the game at time scale 0.
    return Engine::Time::TimeScale() > 0.0f;
}

void PausePanel::RunEnded() {
    if (_open) SetVisible(false);
}

void PausePanel::SetVisible(bool visible) {
    _open = visible;
    if (!_widgets._canvasGroup) return;
    _widgets._canvasGroup->SetShown(visible);
}

void PausePanel::EveryFrame() {
    Engine::Input* input = Engine::Input::Current();
    if (!input) return;
    const bool escape = input->GetKeyDown(Engine::Key::Escape);
    if (_open) {
        // The return below follows even after closing. Close can put the time scale back to 1, so
        // falling through would let the same Escape press pass CanPause and reopen the panel.
        if (escape) Close();
        return;
    }
    if ((escape || input->LostFocus()) && CanPause()) Show();
}

}  // namespace Game
