#include "Game/Global/Config/Perks/AddBallEffect.h"

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Global/BallDescriptor.h"

namespace Game {

void AddBallEffect::Apply(IPlayerRunData& playerRunData, const std::vector<PerkParameters>&, int) const {
    const PerkDescriptor* relatedPerk = _newBall->RelatedPerk();
    const PerkData* data = relatedPerk ? playerRunData.PerksData().FindPerkDataBy(*relatedPerk) : nullptr;
    if (!data) {
        // The loader rejects such data; without the perk record the ball would never be added.
        Engine::Log::Error("[Perks] Ball {} has no owned related perk", _newBall->ID());
        return;
    }
    if (data->Level() != 0) return;
    playerRunData.BallsData().AddBalls(*_newBall);
}

}  // namespace Game
