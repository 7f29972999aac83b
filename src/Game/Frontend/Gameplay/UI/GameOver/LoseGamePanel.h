#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Backend/Gameplay/Flow/RunRevive.h"
#include "Game/Utilities/IInitializer.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class CanvasGroup;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game {

// Shown a moment (real time) after the run is lost: the level lost, the gold the loss paid, and
// retry, the menu, or a revive while the run still has one.
class LoseGamePanel : public Engine::Component {
public:
    static const int ON_OPEN;
    static constexpr float LOSE_SCREEN_DELAY = 2.5f;

    struct Widgets {
        Engine::UI::CanvasGroup* _group = nullptr;
        Engine::UI::Text* _currentLevelText = nullptr;
        Engine::UI::Text* _earnedGoldText = nullptr;
        Engine::SceneObject* _glowImage = nullptr;
        Engine::Animator* _animator = nullptr;
        // Hidden once the run's revive is used.
        Engine::SceneObject* _reviveButton = nullptr;
        float loseScreenDelay = LOSE_SCREEN_DELAY;
    };
    void SetWidgets(Widgets widgets) { _widgets = widgets; }
    const Widgets& Parts() const { return _widgets; }

    void Construct(IInitializer& initializer, RewardController& rewardController, IGameFlow& gameFlow,
                   IBiomeProvider& biomeProvider, RunRevive& runRevive);

    void Initialize();
    void Deinitialize();
    void ShowWithDelay();
    void Show();
    void Hide() { ChangeActive(false); }
    void Revive();
    void Retry();
    void OpenMenu();

    bool IsShown() const { return _shown; }

protected:
    void OnCreate() override { ChangeActive(false); }
    void OnDestruction() override;

private:
    void ChangeActive(bool isActive);

    Widgets _widgets;
    IInitializer* _initializer = nullptr;
    RewardController* _rewardController = nullptr;
    IGameFlow* _gameFlow = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
    RunRevive* _runRevive = nullptr;
    bool _shown = false;
};

}  // namespace Game
