/*
 * Waits for the run to be lost, then fills in and opens the lose panel after a delay. Construct
 * only stores the services and listens for the game's initialisation; Initialize then subscribes
 * to the loss and to the shutdown, and Deinitialize undoes both. A loss starts a routine that ends
 * in Show. From there the player's choice either revives the run and hides the panel, or loads a
 * scene.
 */
#include "Game/Frontend/Gameplay/UI/GameOver/LoseGamePanel.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

namespace {

// The wait is in real time, so a slowed or stopped game does not hold the panel back.
Engine::Routine ShowAfter(LoseGamePanel& panel, float seconds) {
    co_await Engine::WaitSecondsRealtime{seconds};
    panel.Show();
}

}  // namespace

// Must name the same clip that the builder gives the panel's animator.
const int LoseGamePanel::ON_OPEN = Engine::Animator::StringToHash("OnOpen");

void LoseGamePanel::Construct(IInitializer& initializer, RewardController& rewardController, IGameFlow& gameFlow,
                              IBiomeProvider& biomeProvider, RunRevive& runRevive) {
    _initializer = &initializer;
    _rewardController = &rewardController;
    _gameFlow = &gameFlow;
    _biomeProvider = &biomeProvider;
    _runRevive = &runRevive;
    _initializer->OnGameInitialized().Add<&LoseGamePanel::Initialize>(this);
}

void LoseGamePanel::Initialize() {
    _initializer->OnGameInitialized().Remove<&LoseGamePanel::Initialize>(this);
    _gameFlow->OnGameLose().Add<&LoseGamePanel::ShowWithDelay>(this);
    _initializer->OnDeinitialized().Add<&LoseGamePanel::Deinitialize>(this);
}

void LoseGamePanel::Deinitialize() {
    _initializer->OnDeinitialized().Remove<&LoseGamePanel::Deinitialize>(this);
    _gameFlow->OnGameLose().Remove<&LoseGamePanel::ShowWithDelay>(this);
}

// Covers a panel destroyed before the game was initialised, when the Initialize handler is still
// attached. The pointer is null if Construct never ran.
void LoseGamePanel::OnDestruction() {
    if (_initializer) _initializer->OnGameInitialized().Remove<&LoseGamePanel::Initialize>(this);
}

// The routine is the panel's: it ends with it when the scene goes first.
void LoseGamePanel::ShowWithDelay() { StartRoutine(ShowAfter(*this, _widgets.loseScreenDelay), "ShowWithDelay"); }

void LoseGamePanel::ChangeActive(bool isActive) {
    _shown = isActive;
    if (Engine::UI::CanvasGroup* group = _widgets._group) group->SetShown(isActive);
    if (_widgets._glowImage) _widgets._glowImage->SetActive(isActive);
}

void LoseGamePanel::Show() {
    const int gold = _rewardController->RewardToClaim();
    if (_widgets._earnedGoldText) _widgets._earnedGoldText->SetText(fmt::format("{}", gold));
    // Levels count from 0 inside the game and from 1 on screen, so level 0 is shown as "Level: 1".
    const int level = _biomeProvider->GetCurrentBiomeLevel(_biomeProvider->CurrentBiomeIndex()) + 1;
    if (_widgets._currentLevelText) _widgets._currentLevelText->SetText(fmt::format("Level: {}", level));
    Engine::Log::Info("[Panels] Lose panel: Level: {}, gold: {}", level, gold);
    // Asked again at each showing, because a run that was revived and then lost once more comes
    // back here.
    if (_widgets._reviveButton) _widgets._reviveButton->SetActive(_runRevive->CanRevive());
    ChangeActive(true);
    if (_widgets._animator) _widgets._animator->SetTrigger(ON_OPEN);
}

void LoseGamePanel::Revive() {
    // Hidden only when the revive happens: a used one leaves the panel and its other buttons up.
    if (!_runRevive->Revive()) return;
    ChangeActive(false);
}

void LoseGamePanel::Retry() {
    ChangeActive(false);
    // The progression has not moved, so the same scene replays the same level.
    GetRuntime().LoadScene(GetRuntime().ActiveSceneName());
}

void LoseGamePanel::OpenMenu() {
    ChangeActive(false);
    GetRuntime().LoadScene(SceneNames::MAIN_MENU);
}

}  // namespace Game
