#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"
#include "Game/Utilities/IInitializer.h"

namespace Engine {
class Animator;
class SceneObject;
class Transform;
namespace UI {
class CanvasGroup;
class Text;
class UIRect;
}  // namespace UI
}  // namespace Engine

namespace Game {

// Shown when the run is won: the level just won, the gold it paid, the perks the next level
// unlocks, and the way on (the next level) or back (the menu). Showing it records the completion.
class WinGamePanel : public Engine::Component {
public:
    static const int ON_OPEN;

    struct Widgets {
        Engine::UI::CanvasGroup* _group = nullptr;
        Engine::UI::Text* _currentLevelText = nullptr;
        Engine::UI::Text* _earnedGoldText = nullptr;
        Engine::SceneObject* _perkPanel = nullptr;
        Engine::Transform* _perkParent = nullptr;
        // One unlocked perk; its root carries a PerkView. Made through the dependency provider,
        // so the view gets the scene's details pop-up.
        Engine::ObjectTemplate _perkViewTemplate;
        // The spinning glow behind the title: it turns while it is active.
        Engine::SceneObject* _glowImage = nullptr;
        Engine::Animator* _animator = nullptr;
        // Centre-to-centre distance of two perk views in the row.
        float perkSpacing = 260.0f;
        // Without perks to show the panel is this much shorter, so no empty band is left where
        // the row would be (the header sits from its top, the buttons from its bottom).
        Engine::UI::UIRect* _panelRect = nullptr;
        float perkRowHeight = 0.0f;
    };
    void SetWidgets(Widgets widgets) { _widgets = std::move(widgets); }
    const Widgets& Parts() const { return _widgets; }

    void Construct(IInitializer& initializer, RewardController& rewardController, IGameFlow& gameFlow,
                   IEnemyTeam& enemyTeam, IBiomeProvider& biomeProvider, IPerkProvider& perkProvider,
                   IDependencyProvider& dependencyProvider);

    void Initialize();
    void Deinitialize();
    void Show();
    void Hide() { ChangeActive(false); }
    void RefreshPerkToUnlock();
    void PlayNextLevel();
    void LoadMainMenu();
    // A forced win for a button bound in the scene; nothing calls it.
    void GameWin();

    bool IsShown() const { return _shown; }
    int ShownPerkCount() const { return _shownPerks; }

protected:
    void OnCreate() override { ChangeActive(false); }
    void OnDestruction() override;

private:
    void ChangeActive(bool isActive);

    Widgets _widgets;
    IInitializer* _initializer = nullptr;
    RewardController* _rewardController = nullptr;
    IGameFlow* _gameFlow = nullptr;
    IEnemyTeam* _enemyTeam = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
    IPerkProvider* _perkProvider = nullptr;
    IDependencyProvider* _dependencyProvider = nullptr;
    bool _shown = false;
    int _shownPerks = 0;
    Engine::Vector2 _panelSize{0.0f};  // with the perk row
};

}  // namespace Game
