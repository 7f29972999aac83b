#pragma once

#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Engine::UI {
class Button;
}

namespace Game {

// Finishes on a click of a button, or after `timeout` seconds of game time when it is above 0,
// whichever comes first, and only once: the listener goes with the step.
class TutorialWaitForInputAction : public TutorialAction {
public:
    TutorialWaitForInputAction(Engine::UI::Button& button, float timeout) : _button(&button), _timeout(timeout) {}

    void OnBegin() override;
    Expectation Expected() const override;

protected:
    void EveryFrame() override;
    void OnDestruction() override;

private:
    void Clicked() { Complete(); }
    void Complete();

    Engine::UI::Button* _button;
    float _timeout;
    float _left = 0.0f;
    bool _waiting = false;
};

}  // namespace Game
