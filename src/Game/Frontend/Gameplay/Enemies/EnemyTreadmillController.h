#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Events/Event.h"

namespace Engine {
class IPhysicsQueries;
class SceneObject;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Game {

class Enemy;
class EnemyPoolSpawner;
class IEnemyTeam;
class IGameSettings;
class IUnitPlaceData;
struct EnemyLayerMask;

// One lane's spawn point at the far end of the field: steps through the waves of the level's
// layout on its own timer and spawns each wave's enemy when its exit is clear.
class EnemyTreadmillController : public Engine::Component {
public:
    static constexpr float PROBE_HEIGHT = 0.5f;
    static constexpr float PROBE_DISTANCE = 1.0f;
    static constexpr float PROBE_BACK = 0.5f;

    void Construct(IEnemyTeam& enemyTeam, IGameSettings& gameSettings, EnemyPoolSpawner& enemyPoolSpawner,
                   Engine::IPhysicsQueries& physics, const EnemyLayerMask& enemyLayers);
    // Scene data: the lane's delays and its "Wave #n" label (optional): the object holding the
    // whole label, hidden once the lane has nothing left to spawn, and the text in it.
    void Setup(float delayBetweenFirstWave, float delayBetweenWaves, Engine::SceneObject* waveLabel,
               Engine::UI::Text* waveText);

    // Raised after each spawn, with the enemy placed at the spawn point.
    Engine::Event<Enemy&>& OnSpawnEnemy() { return _onSpawnEnemy; }

    void AddPlacement(std::shared_ptr<IUnitPlaceData> placement);
    void Activate();
    bool CanSpawnEnemy() const;
    bool HasSpaceToSpawn() const;
    // One wave step of the lane.
    void TrySpawnEnemy();
    void SpawnEnemy(const IUnitPlaceData& placementData);

    bool IsActive() const { return _isActive; }
    int WaveIndex() const { return _waveIndex; }
    float TimeToNextWave() const { return _timeToNextWave; }
    int PlacementsLeft() const { return static_cast<int>(_unitsPlacementData.size()); }

protected:
    void EveryFrame() override;

private:
    void ShowWave();
    void HideLabel();
    bool SpawnSettled() const;

    Engine::Event<Enemy&> _onSpawnEnemy;
    std::vector<std::shared_ptr<IUnitPlaceData>> _originalPlacementsData;
    std::vector<std::shared_ptr<IUnitPlaceData>> _unitsPlacementData;
    int _waveIndex = 0;
    float _delayBetweenFirstWave = 6.0f;
    float _delayBetweenWaves = 4.0f;
    Engine::SceneObject* _waveLabel = nullptr;
    Engine::UI::Text* _waveText = nullptr;
    float _timeToNextWave = 0.0f;
    bool _isActive = false;
    int _lastWaveIndex = 0;
    IEnemyTeam* _enemyTeam = nullptr;
    IGameSettings* _gameSettings = nullptr;
    EnemyPoolSpawner* _enemyPoolSpawner = nullptr;
    Engine::IPhysicsQueries* _physics = nullptr;
    // Read once: the probe runs every frame a lane waits for space.
    std::uint32_t _enemyLayers = 0;
    double _lastSpawnFixedTime = -1.0;
};

}  // namespace Game
