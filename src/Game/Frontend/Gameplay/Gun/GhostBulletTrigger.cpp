#include "Game/Frontend/Gameplay/Gun/GhostBulletTrigger.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Gun/GhostBullet.h"

namespace Game {

GhostBulletTrigger::GhostBulletTrigger(GhostBullet& ghostBullet) : _ghostBullet(&ghostBullet) {}

void GhostBulletTrigger::OnTriggerEnter(Engine::Collider& other) {
    GhostBullet* ghost = _ghostBullet.Get();
    if (!ghost || ghost->IsReturning()) return;
    // The enemy component sits on the collider's object or, for a collider carried by an enemy's
    // body, on the body's object.
    Enemy* enemy = other.Object().GetComponent<Enemy>();
    if (!enemy && other.AttachedRigidbody()) enemy = other.AttachedRigidbody()->Object().GetComponent<Enemy>();
    if (enemy) ghost->HitEnemyTrigger(*enemy, other.GetTransform().Position());
}

}  // namespace Game
