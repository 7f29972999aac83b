#pragma once

#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Game {

// Shows or hides an object and finishes at once: a hint of the tutorial ("show" / "hide") or a
// scene object by its path ("activate" / "deactivate"). An object this step shows is hidden from
// the tutorial's start until the step comes.
class TutorialSetActiveObjectAction : public TutorialAction {
public:
    TutorialSetActiveObjectAction(Engine::SceneObject& object, bool activate) : _object(&object), _activate(activate) {}

    void OnSetup() override;
    void OnBegin() override;

private:
    Engine::SceneObject* _object;
    bool _activate;
};

}  // namespace Game
