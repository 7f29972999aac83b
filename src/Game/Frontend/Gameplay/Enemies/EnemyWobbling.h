#pragma once

#include "Engine/Tweening/TweenHandle.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Transform;
}

namespace Game {

// An idle squash of the enemy's body: its y scale swings to `wobblingForce` and back, forever,
// from a random start so neighbours do not wobble in step. It runs only while the enemy is out
// of its pool.
class EnemyWobbling : public Engine::Component {
public:
    static constexpr float MIN_START_DELAY = 0.1f;
    static constexpr float MAX_START_DELAY = 0.5f;

    void Setup(Engine::Transform* target, float force, float speed) {
        wobblingTransform = target;
        wobblingForce = force;
        wobblingSpeed = speed;
    }
    bool Wobbling() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Transform* wobblingTransform = nullptr;
    float wobblingForce = 0.9f;
    float wobblingSpeed = 0.45f;
    float _restScaleY = 1.0f;
    Engine::TweenHandle _start;
    Engine::TweenHandle tweener;
};

}  // namespace Game
