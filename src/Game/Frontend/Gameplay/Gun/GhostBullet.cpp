/*
 * Sends both the ball's own contacts and the enemy hits reported by its trigger into the same
 * speed-up count, while only contacts can start the return or park the ball.
 */
#include "Game/Frontend/Gameplay/Gun/GhostBullet.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Contact.h"
#include "Game/Frontend/Gameplay/Gun/IReturningPoint.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"

namespace Game {

void GhostBullet::HandleContact(const Engine::Contact& contact) {
    if (IsReturning()) return;
    Engine::SceneObject& touched = contact.BodyObject();
    if (touched.CompareTag("ReturnToPlayer")) StartReturnSequence();
    if (touched.GetComponent<PlayerAvatar>() && ReturningTarget()) ReturningTarget()->TryReturnBullet(*this);
    CountHit();
}

// Does not test for a returning ball; GhostBulletTrigger does so before calling.
void GhostBullet::HitEnemyTrigger(Enemy& enemy, Engine::Vector3 hitPoint) {
    HitEnemy(enemy, hitPoint);
    CountHit();
}

}  // namespace Game
