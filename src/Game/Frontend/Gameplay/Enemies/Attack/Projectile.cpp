/*
 * Carries one shot from the muzzle to a hit or a timeout, then hands it back to its pool. Fire
 * starts two independent things, a move tween and a lifetime timer, and whichever ending comes
 * first must stop the other. The fired flag decides between them: HitPlayer and Recall both clear
 * it, park the object and go through ReleaseProjectile. Initialize must run before the first Fire,
 * as it supplies the lifetime and the pool id used for the return.
 */
#include "Game/Frontend/Gameplay/Enemies/Attack/Projectile.h"

#include <glm/geometric.hpp>

#include "Engine/Core/SceneObject.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Tweening/Tween.h"
#include "Game/Backend/Gameplay/Configs/Enemies/AttackDescriptor.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Frontend/Physics/GamePhysics.h"

namespace Game {

void Projectile::Construct(PlayerDamageBehaviour& playerDamageBehaviour, ISoundController& soundController,
                           ProjectilePoolsManager& projectilePoolsManager, VfxPoolManager& vfxPoolManager) {
    _playerDamageBehaviour = &playerDamageBehaviour;
    _soundController = &soundController;
    _projectilePoolsManager = &projectilePoolsManager;
    _vfxPoolManager = &vfxPoolManager;
}

void Projectile::Initialize(const AttackDescriptor& descriptor) {
    poolID = descriptor.Id();
    lifeTime = descriptor.ProjectileLifetime();
    if (_trail) _trail->SetActive(false);
}

void Projectile::Fire(Engine::Vector3 startPoint, Engine::Vector3 direction, int attackForce) {
    fired = true;
    _attackForce = attackForce;
    Engine::Transform& t = GetTransform();
    t.SetPosition(startPoint);
    if (_trail) _trail->SetActive(true);  // a fresh trail from the muzzle
    // Despite its name, direction is a point in the world. From (0, 0, 0) towards (0, 0, 20) the
    // unit direction is (0, 0, 1), the end is (0, 0, 30), and at speed 10 the flight takes 3 s.
    const Engine::Vector3 toAim = direction - t.Position();
    const float distance = glm::length(toAim);
    const Engine::Vector3 dir = distance > 1e-5f ? toAim / distance : Engine::Vector3(0.0f);
    const Engine::Vector3 end = direction + dir * OVERSHOOT;
    // When muzzle and aim point coincide there is no direction to face, so the rotation is left as
    // it was.
    if (glm::length(end - t.Position()) > 1e-5f) t.LookAt(end);
    const float seconds = glm::length(end - t.Position()) / _speed;
    // Reaching the end releases nothing; the shot stays there, still able to hit, until the
    // lifetime timer recalls it.
    _tweener = Engine::Tween::Move(t, end, seconds).SetEase(Engine::Ease::Linear);
    _lifeTimer = Engine::Tween::DelayedCall(*this, lifeTime, [this] {
        if (fired) Recall();
    });
}

void Projectile::Recall() {
    fired = false;
    // The move has to stop before parking, or it would go on writing the position and pull the
    // shot away from its pool.
    Engine::Tween::Kill(_tweener);
    Park();
    ReleaseProjectile();
}

void Projectile::OnContactEnter(const Engine::Contact& contact) {
    if (contact.object && contact.object->Layer() == GamePhysics::PLAYER) HitPlayer(*contact.object);
}

void Projectile::OnTriggerEnter(Engine::Collider& other) {
    if (other.Object().Layer() == GamePhysics::PLAYER) HitPlayer(other.Object());
}

void Projectile::HitPlayer(Engine::SceneObject& player) {
    if (!fired) return;  // a parked shot the player walks over
    Engine::Tween::Kill(_tweener);
    // Cleared before the damage, so a contact and a trigger reported for the same touch hurt the
    // player once.
    fired = false;
    Engine::Haptics::Request(Engine::HapticType::MediumImpact);
    _playerDamageBehaviour->DealDmg(_attackForce, false);
    PlayVisuals(player.GetTransform().Position());
    Park();
    ReleaseProjectile();
    _soundController->PlaySound(SoundType::EnemyRocketExplosion);
}

void Projectile::PlayVisuals(Engine::Vector3 position) {
    _vfxPoolManager->PlayParticle(VFXType::enemyBulletExplosion, position);
}

// Local zero is the parent's origin, and the pool creates its projectiles as its own children.
void Projectile::Park() { GetTransform().SetLocalPosition(Engine::Vector3(0.0f)); }

void Projectile::ReleaseProjectile() {
    Engine::Tween::Kill(_lifeTimer);
    _projectilePoolsManager->ReleaseProjectile(*this, poolID);
    if (_trail) _trail->SetActive(false);
}

void Projectile::OnDestruction() {
    Engine::Tween::Kill(_tweener);
    Engine::Tween::Kill(_lifeTimer);
}

}  // namespace Game
