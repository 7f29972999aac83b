#pragma once

#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Game {

class ITimeManager;

// Stops game time (where the player must read) or lets it run again, and finishes at once.
class TutorialTimeAction : public TutorialAction {
public:
    explicit TutorialTimeAction(bool run) : _run(run) {}
    void Construct(ITimeManager& timeManager) { _timeManager = &timeManager; }

    void OnBegin() override;

private:
    ITimeManager* _timeManager = nullptr;
    bool _run;
};

}  // namespace Game
