/*
 * Turns a pick into a replacement request; parameters and level are ignored, so every pick asks
 * for the same swap.
 */
#include "Game/Global/Config/Perks/ReplaceBallEffect.h"

#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Global/BallDescriptor.h"

namespace Game {

void ReplaceBallEffect::Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>&, int) const {
    playerRunData.BallsData().RequestReplaceBall(*_defaultBall, *_newBall);
}

}  // namespace Game
