#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"

namespace Game {

// Ends the run as a loss: far more damage than any player has hit points.
class KillPlayer : public Engine::Component {
public:
    static constexpr int KILL_DAMAGE = 99999;

    void Construct(IPlayerRunData& playerRunData) { _playerRunData = &playerRunData; }
    void Kill() {
        if (_playerRunData) _playerRunData->ReceiveDamage(KILL_DAMAGE);
    }

private:
    IPlayerRunData* _playerRunData = nullptr;
};

}  // namespace Game
