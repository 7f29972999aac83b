/*
 * Sets up the game's physics world: Install names the layers, adds the world to the runtime, then
 * switches off the layer pairs that must not meet. The matrix works by exclusion, as each call
 * passes false, so a pair left out here keeps whatever setting the world already has.
 */
#include "Game/Frontend/Physics/GamePhysics.h"

#include "Engine/Core/Layers.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Game {

using Engine::Layers;
using Engine::PhysicsWorld;

void GamePhysics::DefineLayers() {
    Layers::Define(PLAYER, "Player");
    Layers::Define(ENEMY, "Enemy");
    Layers::Define(SHIELD, "Shield");
    Layers::Define(BUMPER, "Bumper");
    Layers::Define(KILL_WALL, "KillWall");
    Layers::Define(BALL, "Ball");
    Layers::Define(GHOST_BALL, "GhostBall");
    Layers::Define(PICKUP, "Pickup");
    Layers::Define(PROJECTILE, "Projectile");
}

void GamePhysics::ConfigureMatrix(PhysicsWorld& world) {
    world.SetLayerCollision(BALL, BALL, false);
    world.SetLayerCollision(BALL, GHOST_BALL, false);
    world.SetLayerCollision(GHOST_BALL, GHOST_BALL, false);
    world.SetLayerCollision(GHOST_BALL, ENEMY, false);
    world.SetLayerCollision(PROJECTILE, PROJECTILE, false);
    world.SetLayerCollision(PROJECTILE, ENEMY, false);
    world.SetLayerCollision(PROJECTILE, BALL, false);
    world.SetLayerCollision(PROJECTILE, GHOST_BALL, false);
    // Covers the engine's own layers too, and spares one partner each: at layer 8 only the
    // KILL_WALL call runs, at layer 9 only the PICKUP call, elsewhere both.
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (layer != PLAYER) world.SetLayerCollision(PICKUP, layer, false);
        if (layer != ENEMY) world.SetLayerCollision(KILL_WALL, layer, false);
    }
}

PhysicsWorld& GamePhysics::Install(Engine::Runtime& runtime) {
    DefineLayers();
    PhysicsWorld& world = runtime.AddSystem<PhysicsWorld>();
    ConfigureMatrix(world);
    return world;
}

}  // namespace Game
