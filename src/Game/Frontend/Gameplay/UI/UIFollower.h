#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

// Keeps a screen-space UI element over a world object: after every frame it moves its object's
// transform to the screen point of the target's position plus an offset. Without a target (or
// with the target behind the camera) it stays where it is.
class UIFollower : public Engine::Component {
public:
    void SetTarget(Engine::Transform* target);
    Engine::Transform* Target() const;
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }
    Engine::Vector3 Offset() const { return _offset; }
    // Moves the element to a screen position (pixels) at once.
    void SetPosition(Engine::Vector3 position);

protected:
    void AfterEveryFrame() override;

private:
    Engine::Ref<Engine::SceneObject> _targetObject;
    Engine::Transform* _target = nullptr;
    Engine::Vector3 _offset{0.0f};
};

}  // namespace Game
