#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"

namespace Game {

// Gives the player exactly the experience still missing to the next level.
class LevelUpCheat : public Engine::Component {
public:
    void Construct(IPlayerRunData& playerRunData) { _playerRunData = &playerRunData; }
    void LevelUp();

private:
    IPlayerRunData* _playerRunData = nullptr;
};

}  // namespace Game
