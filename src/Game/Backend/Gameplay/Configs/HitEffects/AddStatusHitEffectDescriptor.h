#pragma once

#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDescriptor.h"

namespace Game {

class StatusDescriptor;

// Puts a status (a freeze) on the enemy that was hit. Not the perk effect that gives the player a
// status.
class AddStatusHitEffectDescriptor : public HitEffectDescriptor {
public:
    AddStatusHitEffectDescriptor(std::string id, const Game::StatusDescriptor& statusDescriptor)
        : HitEffectDescriptor(std::move(id), EHitEffectKind::AddStatus), _statusDescriptor(&statusDescriptor) {}

    const Game::StatusDescriptor& StatusDescriptor() const { return *_statusDescriptor; }
    std::vector<std::string> ParameterKeys() const override { return {}; }

private:
    const Game::StatusDescriptor* _statusDescriptor;
};

}  // namespace Game
