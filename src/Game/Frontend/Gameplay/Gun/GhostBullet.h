#pragma once

#include "Game/Frontend/Gameplay/Gun/Bullet.h"

namespace Game {

// A ball that passes through enemies: its own contacts never hurt, play nothing and test no layer;
// enemies are hurt by its child trigger (GhostBulletTrigger), once each time one enters it.
class GhostBullet : public Bullet {
public:
    using Bullet::Bullet;

    void HitEnemyTrigger(Enemy& enemy, Engine::Vector3 hitPoint);

protected:
    void HandleContact(const Engine::Contact& contact) override;
};

}  // namespace Game
