#pragma once

#include <string>

namespace Game {

enum class EnemyAttackKind {
    DashAndAttack,
    ProjectileAttack,
};

// Designer values of one attack component on an enemy type. Only the fields of its kind are used.
struct EnemyAttackSettings {
    EnemyAttackKind kind = EnemyAttackKind::DashAndAttack;
    // DashAndAttack
    float killWallJumpPower = 1.0f;
    float explosionThresholdToDealDmg = 5.0f;
    // ProjectileAttack: the projectile kind fired and the random firing interval, seconds.
    std::string attackDescriptor;
    float minShootDelay = 10.0f;
    float maxShootDelay = 9.0f;
};

}  // namespace Game
