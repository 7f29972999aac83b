#pragma once

#include "Engine/Core/ObjectBase.h"

namespace Game {

class IInitializer;
class IPlayerRunData;
class IBallDatabase;

// Loads the gun with the starting balls when the run initialises, before gameplay starts.
class PlayerGenerator : public Engine::ObjectBase {
public:
    static constexpr int STARTING_BALLS = 6;

    void Construct(IInitializer& initializer, IPlayerRunData& playerRunData, IBallDatabase& ballDatabase);
    void Initialize();
    void AddBalls();

private:
    IInitializer* _initializer = nullptr;
    IBallDatabase* _ballDatabase = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
};

}  // namespace Game
