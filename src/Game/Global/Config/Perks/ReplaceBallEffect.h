#pragma once

#include "Game/Backend/Gameplay/Configs/Perks/Effects/BasePerkEffectDescriptor.h"

namespace Game {

class BallDescriptor;

// Every pick converts one more default ball: the next one that returns to the gun comes back as
// the new kind.
class ReplaceBallEffect : public BasePerkEffectDescriptor {
public:
    ReplaceBallEffect(const BallDescriptor& defaultBall, const BallDescriptor& newBall)
        : _defaultBall(&defaultBall), _newBall(&newBall) {}

    const BallDescriptor& DefaultBall() const { return *_defaultBall; }
    const BallDescriptor& NewBall() const { return *_newBall; }
    void Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>& perkParameters,
               int upgradeLevel) const override;

private:
    const BallDescriptor* _defaultBall;
    const BallDescriptor* _newBall;
};

}  // namespace Game
