#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Vfx/VFXType.h"
#include "Game/Backend/SFX/SoundType.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Game {

class BaseEffect;
class EnemyAttack;
class EnemyData;
class EnemyPoolSpawner;
class EnemyVisual;
class ExpLootSpawner;
class IEnemyTeam;
class IPlayerRunData;
class ISoundController;
class StatusView;
class VfxPoolManager;

// The scene object of one enemy: shows one EnemyData model. Instances live in pools and are reused,
// so everything here must work for an object that has already shown other enemies.
class Enemy : public Engine::Component {
public:
    // What the enemy's template wires in (scene data).
    struct Parts {
        EnemyVisual* visual = nullptr;
        std::vector<StatusView*> statusViews;
        // The visible body: death particles play at it; reset to local (0, 0, 0) on reuse and death.
        Engine::Transform* visualExplosionTransform = nullptr;
        std::vector<EnemyAttack*> attacks;
        std::vector<const BaseEffect*> deathEffects;
        ExpLootSpawner* expLootSpawner = nullptr;
        VFXType deathVfx = VFXType::none;
        SoundType deathSound = SoundType::EnemyDeath;
        Engine::Collider* collider = nullptr;
    };

    void Construct(IEnemyTeam& enemyTeam, VfxPoolManager& vfxPoolManager, EnemyPoolSpawner& poolSpawner,
                   IPlayerRunData& playerRunData, ISoundController& soundController);
    void Setup(Parts parts) { _parts = std::move(parts); }

    // Binds the instance to a freshly spawned model (the lane calls this right after taking it
    // from its pool).
    void Initialize(std::shared_ptr<Game::EnemyData> enemyData, std::string id);
    void ResetPosition();
    // Disarms every attack (called by the pool when the instance is made and when it comes back).
    void TurnOffAttacks();
    // Dies through the model, so the normal death sequence runs (the dash attack's explosion).
    void AutoDie();
    // The death sequence: loot, death effects, particle, back to the pool, kill report, sound.
    void Die();

    // The model shown; null before the first Initialize.
    Game::EnemyData* EnemyData() const { return _enemyData.get(); }
    const std::string& Id() const { return _id; }
    const Parts& GetParts() const { return _parts; }

protected:
    void EveryFrame() override;
    void OnDestruction() override;

private:
    Parts _parts;
    std::shared_ptr<Game::EnemyData> _enemyData;
    std::string _id;
    // The place last written and the transform's version after it: a queued enemy that has not
    // moved leaves its transform (and its body's sync) alone.
    Engine::Vector3 _placed{0.0f};
    std::uint64_t _placedVersion = 0;
    bool _hasPlaced = false;
    IEnemyTeam* _enemyTeam = nullptr;
    VfxPoolManager* _vfxPoolManager = nullptr;
    EnemyPoolSpawner* _poolSpawner = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
    ISoundController* _soundController = nullptr;
};

}  // namespace Game
