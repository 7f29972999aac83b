#pragma once

#include <memory>
#include <string>

#include "Engine/Core/ObjectTemplate.h"
#include "Game/Backend/Gameplay/Configs/Scene/EnemySceneSettings.h"

namespace Engine {
class Material;
}

namespace Game {

class AttackDatabase;
class EffectDatabase;
class EnemyDescriptor;
class StatusDescriptor;

// The object templates of the enemies and their projectiles, built from the designer data: each
// enemy type a silhouette of primitives in its own colours (body, eyes, and a fuse, horns and
// fists, a turning tower or armour), its collider, attacks and death data; each projectile a
// glowing core with a trail.
class EnemyTemplates {
public:
    // `effects` resolves the type's death effects; it and `frozen` (the status the marker over the
    // enemy shows; none: no marker) must outlive every instance.
    static Engine::ObjectTemplate Enemy(const EnemyDescriptor& descriptor, const EnemySceneSettings& settings,
                                        const AttackDatabase& attacks, const EffectDatabase& effects,
                                        std::shared_ptr<Engine::Material> highlight, const StatusDescriptor* frozen);
    static Engine::ObjectTemplate Projectile(const std::string& name, const EnemySceneSettings::ProjectileLook& look,
                                             float speed);
    // The flash material every enemy swaps to when hit.
    static std::shared_ptr<Engine::Material> Highlight(const EnemySceneSettings::HitFlash& flash);
};

}  // namespace Game
