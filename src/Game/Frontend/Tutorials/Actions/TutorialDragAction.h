#pragma once

#include "Engine/Events/Event.h"
#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Game {

// Finishes on the first drag of an input widget: the aim drag surface ("waitAimDrag") or a
// joystick ("waitJoystick"); both raise their drag event while a finger drags them, also while
// game time is stopped.
class TutorialDragAction : public TutorialAction {
public:
    TutorialDragAction(Engine::Event<>& onDragAction, Engine::SceneObject& widget)
        : _onDragAction(&onDragAction), _widget(&widget) {}

    void OnBegin() override;
    Expectation Expected() const override;

private:
    void Dragged();

    Engine::Event<>* _onDragAction;
    Engine::SceneObject* _widget;
    bool _waiting = false;
};

}  // namespace Game
