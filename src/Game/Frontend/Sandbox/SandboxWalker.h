#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// Walks a kinematic body down its lane toward the player, one fixed step at a time, and puts it
// back at the far end when it gets to the end of its walk. The body is switched off and on around
// that jump so it re-enters the world there instead of sweeping back up the lane through the balls.
class SandboxWalker : public Engine::Component {
public:
    SandboxWalker(Engine::SceneObject& body, float startZ, float endZ, float speed);

    int Laps() const { return _laps; }

protected:
    void EveryFixedStep() override;

private:
    Engine::Ref<Engine::SceneObject> _body;
    float _startZ;
    float _endZ;
    float _speed;
    int _laps = 0;
};

}  // namespace Game
