#pragma once

#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Game {

class TutorialScaleAnimation;

// Starts or stops the pulse of a control the player should look at, and finishes at once.
class TutorialPulseAction : public TutorialAction {
public:
    TutorialPulseAction(TutorialScaleAnimation& animation, bool start) : _animation(&animation), _start(start) {}

    void OnBegin() override;

private:
    TutorialScaleAnimation* _animation;
    bool _start;
};

}  // namespace Game
