#pragma once

namespace Game {

// One step of a tutorial as its sequence drives it: every step is set up when the tutorial
// starts, then begun one at a time; a step reports that it is done through the sequence's
// NextAction, which ends it and begins the next.
class ITutorialAction {
public:
    virtual ~ITutorialAction() = default;
    virtual void OnSetup() = 0;
    virtual void OnBegin() = 0;
    virtual void OnEnd() = 0;
};

}  // namespace Game
