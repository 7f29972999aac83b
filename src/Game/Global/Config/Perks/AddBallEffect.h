#pragma once

#include "Game/Backend/Gameplay/Configs/Perks/Effects/BasePerkEffectDescriptor.h"

namespace Game {

class BallDescriptor;

// The first pick of its perk puts one new ball into the gun; later picks only raise the level its
// hits read. The ball's related perk is the perk carrying this effect (checked at load).
class AddBallEffect : public BasePerkEffectDescriptor {
public:
    explicit AddBallEffect(const BallDescriptor& newBall) : _newBall(&newBall) {}

    const BallDescriptor& NewBall() const { return *_newBall; }
    void Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>& perkParameters,
               int upgradeLevel) const override;

private:
    const BallDescriptor* _newBall;
};

}  // namespace Game
