#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// Makes an obstacle's look swell briefly each time something hits it. The look is a separate child
// object, so the collider keeps its size. A new hit finishes the previous pulse first, so at most
// one tween per obstacle is alive.
class SandboxHitPulse : public Engine::Component {
public:
    explicit SandboxHitPulse(Engine::SceneObject& look) : _look(&look) {}

    int Hits() const { return _hits; }

protected:
    void OnContactEnter(const Engine::Contact& contact) override;

private:
    Engine::Ref<Engine::SceneObject> _look;
    int _hits = 0;
};

}  // namespace Game
