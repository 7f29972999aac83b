#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Transform.h"

namespace Game {

class BiomeDatabase;
class BiomeSettings;
class IBiomeProvider;
class IGameSettings;

// The scenery beside the lanes: the current biome's pieces laid end to end along z, scrolled toward
// the player every physics step; the rearmost piece is moved to the far end of the row once a
// piece's length has passed (3 units early, so the swap happens out of sight behind the camera).
class EnvironmentController : public Engine::Component {
public:
    // The template of a biome's piece by name; an empty template for a name it does not know.
    using PieceFactory = std::function<Engine::ObjectTemplate(const BiomeSettings&, const std::string&)>;
    // How far before a full piece length the rear piece is recycled.
    static constexpr float RECYCLE_LEAD = 3.0f;

    EnvironmentController(const BiomeDatabase& biomeDatabase, float moveSpeed, PieceFactory pieces);

    void Construct(IGameSettings& gameSettings, IBiomeProvider& biomeProvider);

    // One scroll step of the fixed time step.
    void UpdatePosition();

    const std::vector<Engine::Transform*>& SpawnedParts() const { return _spawnedParts; }
    int CurrentFirstIndex() const { return _currentFirstIndex; }
    float CurrentOffset() const { return _currentOffset; }
    const BiomeSettings* CurrentBiome() const { return _currentBiome; }

protected:
    void OnCreate() override;
    void EveryFixedStep() override;

private:
    const BiomeDatabase* _biomeDatabase;
    const BiomeSettings* _currentBiome = nullptr;
    float _moveSpeed;
    PieceFactory _pieces;
    std::vector<Engine::Transform*> _spawnedParts;
    int _currentFirstIndex = 0;
    float _currentOffset = 0.0f;
    IGameSettings* _gameSettings = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
};

}  // namespace Game
