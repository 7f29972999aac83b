/*
 * Carries the values of one enemy type to the code that reads them. Id, health, hit force, reward
 * and upgrade numbers come in through the constructor and have no setters; the name key, template,
 * attacks, death data, pool size and data path start at their defaults and are filled in
 * afterwards. Code that takes it as IEnemyDescriptorView sees neither the setters nor the scene
 * data.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Enemies/EnemyAttackSettings.h"
#include "Game/Backend/Gameplay/Configs/Enemies/IEnemyDescriptorView.h"

namespace Game {

// One enemy type as the designer wrote it. Defaults are those of a new type.
class EnemyDescriptor : public IEnemyDescriptorView {
public:
    EnemyDescriptor() = default;
    // Only id, health and hit force must be given; the other defaults match those of the members
    // below. The numbers are stored as they come, with no range check.
    EnemyDescriptor(std::string id, int maxHp, int hitForce, int coinReward = 0,
                    float maxHealthPercentageUpgrade = 1.0f, float hitForcePercentageUpgrade = 1.0f,
                    int wavesToUpgrade = 10)
        : _id(std::move(id)),
          _maxHp(maxHp),
          _hitForce(hitForce),
          _cointReward(coinReward),
          _maxHealthPercentageUpgrade(maxHealthPercentageUpgrade),
          _hitForcePercentageUpgrade(hitForcePercentageUpgrade),
          _amountWavesToUpgrade(wavesToUpgrade) {}

    const std::string& NameKey() const override { return _nameKey; }
    int MaxHp() const override { return _maxHp; }
    int HitForce() const override { return _hitForce; }
    const std::string& Id() const override { return _id; }
    const std::string& Template() const override { return _template; }
    int CoinReward() const override { return _cointReward; }
    float MaxHealthPercentageUpgrade() const override { return _maxHealthPercentageUpgrade; }
    float HitForcePercentageUpgrade() const override { return _hitForcePercentageUpgrade; }
    int WavesToUpgrade() const override { return _amountWavesToUpgrade; }

    // Scene data of the type, read by the enemy scene object.
    const std::vector<EnemyAttackSettings>& Attacks() const { return _attacks; }
    // Ids of the hit-effect descriptors run when an enemy of this type dies.
    const std::vector<std::string>& DeathEffects() const { return _deathEffects; }
    const std::string& DeathVfx() const { return _deathVfx; }
    const std::string& DeathSound() const { return _deathSound; }
    int PoolAmount() const { return _poolAmount; }

    // Where the type was written in the designer data, for messages of later cross-file checks.
    const std::string& DataPath() const { return _dataPath; }
    void SetDataPath(std::string v) { _dataPath = std::move(v); }

    void SetNameKey(std::string v) { _nameKey = std::move(v); }
    void SetTemplate(std::string v) { _template = std::move(v); }
    // Replaces the whole list, so a second call drops the attacks set by the first.
    void SetAttacks(std::vector<EnemyAttackSettings> v) { _attacks = std::move(v); }
    void SetDeathEffects(std::vector<std::string> v) { _deathEffects = std::move(v); }
    void SetDeathVfx(std::string v) { _deathVfx = std::move(v); }
    void SetDeathSound(std::string v) { _deathSound = std::move(v); }
    void SetPoolAmount(int v) { _poolAmount = v; }

private:
    // Stays empty in a default-constructed descriptor, as no setter fills it later.
    std::string _id;
    std::string _nameKey;
    int _maxHp = 7;
    int _hitForce = -5;
    std::string _template;
    int _cointReward = 0;
    float _maxHealthPercentageUpgrade = 1.0f;
    float _hitForcePercentageUpgrade = 1.0f;
    int _amountWavesToUpgrade = 10;
    std::vector<EnemyAttackSettings> _attacks;
    std::vector<std::string> _deathEffects;
    // An ordinary string to this class, which gives "none" no special treatment; readers have to
    // interpret it.
    std::string _deathVfx = "none";
    std::string _deathSound = "EnemyDeath";
    int _poolAmount = 40;
    std::string _dataPath;
};

}  // namespace Game
