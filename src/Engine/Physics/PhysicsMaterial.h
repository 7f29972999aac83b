#pragma once

namespace Engine {

// Surface response of a collider. Two touching colliders combine their values by product
// (friction a*b, restitution a*b): a ball keeps its speed only when both it and what it hits have
// restitution 1 and friction 0.
struct PhysicsMaterial {
    float friction = 0.5f;
    float restitution = 0.0f;

    // Restitution 1 and no friction: bounces off an equally bouncy surface without losing speed.
    static PhysicsMaterial Bouncy() { return {0.0f, 1.0f}; }
};

}  // namespace Engine
