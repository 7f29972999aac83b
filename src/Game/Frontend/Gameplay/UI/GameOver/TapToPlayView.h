#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/Analytics/IAnalytics.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Frontend/Gameplay/GameplayInitializer.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game {

// Covers the screen during the upgrade phase (the game is frozen); the player's tap starts play
// and reports the level's start.
class TapToPlayView : public Engine::Component {
public:
    void Construct(GameplayInitializer& gameplayInitializer, IGameFlow& gameFlow, IAnalytics& analytic,
                   IBiomeProvider& biomeProvider);
    void SetCanvasGroup(Engine::UI::CanvasGroup& group) { _canvasGroup = &group; }

    void Show() { ChangeActive(true); }
    void ChangeActive(bool isActive);
    bool IsShown() const { return _shown; }
    // The tap; nothing while hidden (the keyboard reaches it even then).
    void OnClick();

protected:
    void OnCreate() override { ChangeActive(false); }

private:
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    GameplayInitializer* _gameplayInitializer = nullptr;
    IGameFlow* _gameFlow = nullptr;
    IAnalytics* _analytic = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
    bool _shown = false;
};

}  // namespace Game
