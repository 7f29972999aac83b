#pragma once

#include <vector>

#include "Engine/Core/Component.h"

namespace Game {

class BiomeDatabase;
class EnemyTreadmillController;
class IBiomeProvider;
class ILevelDescriptorView;

// Hands each placement of the current level's layout to its lane, then starts every lane.
class EnemySpawner : public Engine::Component {
public:
    void Construct(IBiomeProvider& biomeProvider) { _biomeProvider = &biomeProvider; }
    // Scene data: the catalogue and the lanes' spawn points (index = lane number).
    void Setup(const BiomeDatabase& biomeDatabase, std::vector<EnemyTreadmillController*> spawnPoints) {
        _biomeDatabase = &biomeDatabase;
        _spawnPoints = std::move(spawnPoints);
    }

    void AddContent(const ILevelDescriptorView& levelDescriptorView);
    const std::vector<EnemyTreadmillController*>& SpawnPoints() const { return _spawnPoints; }

protected:
    void OnFirstFrame() override;

private:
    std::vector<EnemyTreadmillController*> _spawnPoints;
    const BiomeDatabase* _biomeDatabase = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
};

}  // namespace Game
