/*
 * Builds perks and balls for tests from an id and a few optional parts, filling the descriptor's
 * fields and moving them into a new object that the caller owns. Fields not set here keep the
 * descriptor's own defaults.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Global/BallDescriptor.h"

namespace GameTest {

// A perk with the given parameters; values default to the five levels 0..4 reading 1..5.
inline std::unique_ptr<Game::PerkDescriptor> MakePerk(const std::string& id, Game::EPerkType type = Game::EPerkType::Passive,
                                                      std::vector<Game::PerkParameters> parameters = {},
                                                      std::unique_ptr<Game::BasePerkEffectDescriptor> effect = nullptr,
                                                      Game::UnlockRequirementsData unlock = {}) {
    Game::PerkDescriptor::Fields fields;
    fields.id = id;
    fields.perkName = id;
    fields.perkType = type;
    fields.perkParameters = std::move(parameters);
    // The perk takes over the effect; a null one, the default, leaves it without any.
    fields.effect = std::move(effect);
    fields.unlockRequirements = unlock;
    return std::make_unique<Game::PerkDescriptor>(std::move(fields));
}

// The related perk is passed as a plain pointer and stays the caller's, so it should live as long
// as the ball uses it.
inline std::unique_ptr<Game::BallDescriptor> MakeBall(const std::string& id, const Game::PerkDescriptor* relatedPerk = nullptr) {
    Game::BallDescriptor::Fields fields;
    fields.id = id;
    // The id doubles as template name, so distinct ids also give distinct templates.
    fields.ballTemplate = id;
    auto ball = std::make_unique<Game::BallDescriptor>(std::move(fields));
    ball->SetRelatedPerk(relatedPerk);
    return ball;
}

}  // namespace GameTest
