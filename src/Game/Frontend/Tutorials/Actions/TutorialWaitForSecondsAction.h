#pragma once

#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Game {

// Finishes after some seconds of game time; while time is stopped the wait does not progress.
class TutorialWaitForSecondsAction : public TutorialAction {
public:
    explicit TutorialWaitForSecondsAction(float seconds) : _waitTime(seconds) {}

    void OnBegin() override;

protected:
    void EveryFrame() override;

private:
    float _waitTime;
    float _left = 0.0f;
    bool _waiting = false;
};

}  // namespace Game
