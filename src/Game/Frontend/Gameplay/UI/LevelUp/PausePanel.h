#pragma once

#include <functional>

#include "Engine/Core/Component.h"

namespace Engine {
class Animator;
namespace UI {
class Button;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine

namespace Game {

class ActivePerksPanel;
class IGameFlow;
class ITimeManager;
class LevelUpView;
class PerkDetailsView;

// Freezes the run while open and shows the perks owned. Escape or the window losing focus opens
// it during play; Escape or the resume button closes it; the menu button leaves for the main menu.
// Over a screen that has already frozen the run (tap to play, the level-up screen, the end of the
// run) it does not open: there is nothing to pause, and closing would restart time under it.
class PausePanel : public Engine::Component {
public:
    static const int ON_OPEN;

    struct Widgets {
        Engine::UI::CanvasGroup* _canvasGroup = nullptr;
        ActivePerksPanel* _activePerksPanel = nullptr;
        Engine::Animator* _animator = nullptr;
        Engine::UI::Button* _resumeButton = nullptr;
        Engine::UI::Button* _menuButton = nullptr;
        PerkDetailsView* _details = nullptr;  // closed with the panel
    };

    void SetUp(Widgets widgets, const LevelUpView* levelUp);
    void Construct(ITimeManager& timeManager, IGameFlow& gameFlow);

    void Show();
    void Close();
    void LoadMainMenuScene();

    bool IsOpen() const { return _open; }
    // Escape or a focus loss would open the panel now.
    bool CanPause() const;

protected:
    // Made at every load of the scene, before the run starts: the game starts unfrozen.
    void OnCreate() override { Close(); }
    void EveryFrame() override;
    void OnDestruction() override;

private:
    // The run's end (its delay runs on real time, so it can come while paused) freezes the game
    // itself and shows its own panel: this one steps aside and leaves the time scale as it is.
    void RunEnded();
    void SetVisible(bool visible);

    Widgets _widgets;
    const LevelUpView* _levelUp = nullptr;
    ITimeManager* _timeManager = nullptr;
    IGameFlow* _gameFlow = nullptr;
    bool _open = false;
};

}  // namespace Game
