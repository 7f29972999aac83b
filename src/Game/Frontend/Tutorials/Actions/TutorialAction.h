#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Game/Backend/Tutorial/ITutorialAction.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class TutorialSequence;

// The base of every tutorial step: a component on a child of its tutorial's steps object, so the
// hierarchy order is the execution order and a step on an inactive object is left out. Steps that
// change the scene finish inside OnBegin; waiting steps finish later, on a timer or an event.
class TutorialAction : public Engine::Component, public ITutorialAction {
public:
    // What a player must do for a waiting step to finish, as the hint shows it (the autoplay
    // reads it to act as a player would): nothing particular, a tap or a drag on `target`.
    struct Expectation {
        enum class Input { None, Tap, Drag };
        Input input = Input::None;
        const Engine::SceneObject* target = nullptr;
    };

    // The sequence that runs this step; set before the sequence sets its steps up.
    void SetSequence(TutorialSequence& sequence) { _sequence = &sequence; }
    // The step is done: the sequence ends it and begins the next. Ignored unless this step is the
    // one running, so a late event or a second call cannot skip a step.
    void Next();

    virtual Expectation Expected() const { return {}; }

    void OnSetup() override {}
    void OnEnd() override {}

protected:
    TutorialSequence* Sequence() const { return _sequence; }

private:
    TutorialSequence* _sequence = nullptr;
};

}  // namespace Game
