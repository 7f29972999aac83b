#pragma once

namespace Engine {
class PhysicsWorld;
class Runtime;
}  // namespace Engine

namespace Game {

// The game's physics layers and collision matrix, in one place so scenes and tests agree. The
// engine only knows layers by number and by the names given here.
//
// Layers (besides the engine's Default 0, TransparentFX 1, IgnoreRaycast 2, UI 5):
//   Player 8      the avatar's collider (tag it "Player" too, for pickups)
//   Enemy 9       enemy bodies (kinematic, moved by their transforms)
//   Shield 10, Bumper 11   bouncy obstacles
//   KillWall 12   the trigger at the near end of the lanes; meets only enemies
//   Ball 13       balls, and the child trigger of a ghost ball
//   GhostBall 14  a ghost ball's own collider: passes through enemies (its Ball-layer trigger hurts them)
//   Pickup 15     experience pickups (triggers); meet only the player
//   Projectile 16 enemy shots; meet neither enemies nor balls
// Balls and ghost balls pass through each other; projectiles pass through each other.
// Tags the game uses ("ReturnToPlayer", "Player") are plain scene-object tags.
class GamePhysics {
public:
    static constexpr int PLAYER = 8;
    static constexpr int ENEMY = 9;
    static constexpr int SHIELD = 10;
    static constexpr int BUMPER = 11;
    static constexpr int KILL_WALL = 12;
    static constexpr int BALL = 13;
    static constexpr int GHOST_BALL = 14;
    static constexpr int PICKUP = 15;
    static constexpr int PROJECTILE = 16;

    // Names the layers above (Engine::Layers is process-wide).
    static void DefineLayers();
    // Applies the matrix above to a world.
    static void ConfigureMatrix(Engine::PhysicsWorld& world);
    // Adds a PhysicsWorld to the runtime with the layers and matrix above.
    static Engine::PhysicsWorld& Install(Engine::Runtime& runtime);
};

}  // namespace Game
