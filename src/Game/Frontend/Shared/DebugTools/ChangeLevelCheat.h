#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"

namespace Game {

// Jumps the progression to a level of one biome and reloads the scene that is running, so it
// shows (or plays) the new position.
class ChangeLevelCheat : public Engine::Component {
public:
    void Construct(IBiomeProvider& biomeProvider) { _biomeProvider = &biomeProvider; }
    void SetBiomeIndex(int biomeIndex) { _biomeIndex = biomeIndex; }
    int BiomeIndex() const { return _biomeIndex; }
    // `level` counts from 0 within the biome.
    void ChangeLevel(int level);

private:
    int _biomeIndex = 0;
    IBiomeProvider* _biomeProvider = nullptr;
};

}  // namespace Game
