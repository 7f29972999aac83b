/*
 * Opens the win panel when the run is won, records the completed level and shows which perks the
 * next one unlocks. The subscriptions come in stages: Construct listens for the initialisation,
 * Initialize for the win and the shutdown, and Deinitialize removes the last two. Show fills in
 * the texts first, then completes the level, then builds the perk row from the new position. Both
 * buttons end by loading a scene.
 */
#include "Game/Frontend/Gameplay/UI/GameOver/WinGamePanel.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkView.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

// Must name the same clip that the builder gives the panel's animator.
const int WinGamePanel::ON_OPEN = Engine::Animator::StringToHash("OnOpen");

void WinGamePanel::Construct(IInitializer& initializer, RewardController& rewardController, IGameFlow& gameFlow,
                             IEnemyTeam& enemyTeam, IBiomeProvider& biomeProvider, IPerkProvider& perkProvider,
                             IDependencyProvider& dependencyProvider) {
    _initializer = &initializer;
    _rewardController = &rewardController;
    _gameFlow = &gameFlow;
    _enemyTeam = &enemyTeam;
    _biomeProvider = &biomeProvider;
    _perkProvider = &perkProvider;
    _dependencyProvider = &dependencyProvider;
    _initializer->OnGameInitialized().Add<&WinGamePanel::Initialize>(this);
}

void WinGamePanel::Initialize() {
    _initializer->OnGameInitialized().Remove<&WinGamePanel::Initialize>(this);
    _initializer->OnDeinitialized().Add<&WinGamePanel::Deinitialize>(this);
    _gameFlow->OnGameWin().Add<&WinGamePanel::Show>(this);
}

void WinGamePanel::Deinitialize() {
    _initializer->OnDeinitialized().Remove<&WinGamePanel::Deinitialize>(this);
    _gameFlow->OnGameWin().Remove<&WinGamePanel::Show>(this);
}

void WinGamePanel::OnDestruction() {
    // The hub outlives the scene; its events skip this panel once it is gone.
    if (_initializer) _initializer->OnGameInitialized().Remove<&WinGamePanel::Initialize>(this);
}

void WinGamePanel::ChangeActive(bool isActive) {
    _shown = isActive;
    if (Engine::UI::CanvasGroup* group = _widgets._group) group->SetShown(isActive);
    if (_widgets._glowImage) _widgets._glowImage->SetActive(isActive);
}

void WinGamePanel::Show() {
    // The level just won, read before the completion moves the progression on.
    const int level = _biomeProvider->GetCurrentBiomeLevel(_biomeProvider->CurrentBiomeIndex()) + 1;
    const int gold = _rewardController->RewardToClaim();
    if (_widgets._currentLevelText) _widgets._currentLevelText->SetText(fmt::format("Level: {}", level));
    if (_widgets._earnedGoldText) _widgets._earnedGoldText->SetText(fmt::format("{}", gold));
    // What the player was shown, for anyone checking a run against the save.
    Engine::Log::Info("[Panels] Win panel: Level: {}, gold: {}", level, gold);
    ChangeActive(true);
    // Each call of Show completes a level, so it must run just once per win. The perk row below
    // depends on this step, as it reads the position the completion leaves behind.
    _biomeProvider->CompleteLevel();
    RefreshPerkToUnlock();
    // The glow starts turning as it is shown (ChangeActive), on real time.
    if (_widgets._animator) _widgets._animator->SetTrigger(ON_OPEN);
}

void WinGamePanel::RefreshPerkToUnlock() {
    // The position of the next level, now that the completion is recorded.
    const int biome = _biomeProvider->CurrentBiomeIndex();
    const int level = _biomeProvider->GetCurrentBiomeLevel(biome);
    const std::vector<const PerkDescriptor*> perks = _perkProvider->FindPerksToUnlock(biome, level);
    // Serves both as the index of the view being placed and, after the loop, as the number shown.
    _shownPerks = 0;
    if (Engine::UI::UIRect* rect = _widgets._panelRect) {
        // The full size is read once, while zero still marks it as unknown. Reading it on each
        // call would take a shortened panel for the full one and shorten it again. A panel 1000
        // high with a row of 250 becomes 750 without perks and returns to 1000 with them.
        if (_panelSize == Engine::Vector2(0.0f)) _panelSize = rect->SizeDelta();
        rect->SetSizeDelta(perks.empty() ? _panelSize - Engine::Vector2(0.0f, _widgets.perkRowHeight) : _panelSize);
    }
    if (perks.empty()) {
        if (_widgets._perkPanel) _widgets._perkPanel->SetActive(false);
        return;
    }
    if (!_widgets._perkParent || !_widgets._perkViewTemplate) return;
    // Walks over a copy of the child list, so destroying the old views cannot disturb the loop.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(_widgets._perkParent->Children()))
        GetRuntime().Destroy(child->Object());
    // Centres the row on its parent: three perks at a spacing of 220 start at -220 and stand at
    // -220, 0 and 220, while a single perk stands at 0. The empty case has returned above, so the
    // unsigned size() - 1 cannot wrap.
    const float first = -0.5f * _widgets.perkSpacing * static_cast<float>(perks.size() - 1);
    for (const PerkDescriptor* perk : perks) {
        // Made through the dependency provider so that the components of the copy can be given
        // their services.
        Engine::SceneObject& view = _dependencyProvider->InstantiateObject(_widgets._perkViewTemplate, _widgets._perkParent);
        view.SetName("Perk" + std::to_string(_shownPerks));
        if (auto* rect = view.GetComponent<Engine::UI::UIRect>())
            rect->SetAnchoredPosition({first + _widgets.perkSpacing * static_cast<float>(_shownPerks), 0.0f});
        if (auto* perkView = view.GetComponent<PerkView>()) perkView->Initialize(*perk);
        ++_shownPerks;
    }
    if (_widgets._perkPanel) _widgets._perkPanel->SetActive(true);
}

void WinGamePanel::PlayNextLevel() {
    ChangeActive(false);
    // The progression has moved on, so the same scene plays the next level.
    GetRuntime().LoadScene(GetRuntime().ActiveSceneName());
}

void WinGamePanel::LoadMainMenu() {
    ChangeActive(false);
    GetRuntime().LoadScene(SceneNames::MAIN_MENU);
}

// Does not open the panel itself: it kills the enemies, and the panel still waits for the flow's
// win event.
void WinGamePanel::GameWin() { _enemyTeam->ForceKillAllEnemies(); }

}  // namespace Game
