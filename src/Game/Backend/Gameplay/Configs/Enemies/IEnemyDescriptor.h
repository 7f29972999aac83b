#pragma once

#include <string>

namespace Game {

// Read-only view of one enemy type: the numbers the enemy model scales.
class IEnemyDescriptor {
public:
    virtual ~IEnemyDescriptor() = default;
    virtual int MaxHp() const = 0;
    virtual int HitForce() const = 0;
    virtual const std::string& Id() const = 0;
    // The scene-object template, named by id; the scene layer resolves it.
    virtual const std::string& Template() const = 0;
    virtual int CoinReward() const = 0;
    virtual float MaxHealthPercentageUpgrade() const = 0;
    virtual float HitForcePercentageUpgrade() const = 0;
    virtual int WavesToUpgrade() const = 0;
};

}  // namespace Game
