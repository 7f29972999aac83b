#include "Game/Frontend/Gameplay/Enemies/EnemyTreadmillController.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/IPhysicsQueries.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Configs/Enemies/IEnemyDescriptorView.h"
#include "Game/Backend/Gameplay/Configs/Levels/IUnitPlaceData.h"
#include "Game/Backend/Gameplay/Enemies/EnemyLayerMask.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"

namespace Game {

void EnemyTreadmillController::Construct(IEnemyTeam& enemyTeam, IGameSettings& gameSettings,
                                         EnemyPoolSpawner& enemyPoolSpawner, Engine::IPhysicsQueries& physics,
                                         const EnemyLayerMask& enemyLayers) {
    _enemyTeam = &enemyTeam;
    _gameSettings = &gameSettings;
    _enemyPoolSpawner = &enemyPoolSpawner;
    _physics = &physics;
    _enemyLayers = enemyLayers.bits;
}

void EnemyTreadmillController::Setup(float delayBetweenFirstWave, float delayBetweenWaves, Engine::SceneObject* waveLabel,
                                     Engine::UI::Text* waveText) {
    _delayBetweenFirstWave = delayBetweenFirstWave;
    _delayBetweenWaves = delayBetweenWaves;
    _waveLabel = waveLabel;
    _waveText = waveText;
}

void EnemyTreadmillController::AddPlacement(std::shared_ptr<IUnitPlaceData> placement) {
    _unitsPlacementData.push_back(std::move(placement));
}

void EnemyTreadmillController::Activate() {
    _originalPlacementsData.clear();
    for (const auto& placement : _unitsPlacementData) _originalPlacementsData.push_back(placement->Clone());
    _timeToNextWave = _delayBetweenFirstWave;
    if (_unitsPlacementData.empty()) {
        // Nothing ever comes down this lane: no label over it either.
        HideLabel();
        return;
    }
    _isActive = true;
    _lastWaveIndex = 0;
    for (const auto& placement : _unitsPlacementData) _lastWaveIndex = std::max(_lastWaveIndex, placement->Position());
    ShowWave();
}

void EnemyTreadmillController::EveryFrame() {
    if (!_isActive || _gameSettings->GamePaused()) return;
    // Keeps running below zero while the lane waits for space.
    _timeToNextWave -= Engine::Time::DeltaTime();
    if (_timeToNextWave <= 0.0f && SpawnSettled() && HasSpaceToSpawn()) TrySpawnEnemy();
}

bool EnemyTreadmillController::SpawnSettled() const {
    // A body placed this frame joins the physics world at its next tick; until then the probe
    // would look straight through it (an endless refill would spawn on top of the last enemy).
    return Engine::Time::S().fixedTime > _lastSpawnFixedTime;
}

bool EnemyTreadmillController::CanSpawnEnemy() const {
    return _timeToNextWave <= 0.0f && SpawnSettled() && HasSpaceToSpawn();
}

bool EnemyTreadmillController::HasSpaceToSpawn() const {
    // From half a unit behind the spawn point: a ray never hits a body it starts inside, and the
    // enemy spawned last stands right on the point. The far end is the same, a unit ahead.
    const auto hit = _physics->Raycast(GetTransform().Position() + Engine::Vector3(0.0f, PROBE_HEIGHT, PROBE_BACK),
                                       Engine::Vector3(0.0f, 0.0f, -1.0f), PROBE_BACK + PROBE_DISTANCE, _enemyLayers,
                                       Engine::QueryTriggers::Ignore);
    return !hit.has_value();
}

void EnemyTreadmillController::TrySpawnEnemy() {
    if (_unitsPlacementData.empty()) {
        _isActive = false;
        return;
    }
    const std::shared_ptr<IUnitPlaceData> head = _unitsPlacementData.front();
    if (head->Position() == _waveIndex) {
        SpawnEnemy(*head);
        _unitsPlacementData.erase(_unitsPlacementData.begin());
    }
    if (_waveIndex < _lastWaveIndex) {
        _waveIndex += 1;
        _timeToNextWave = _delayBetweenWaves;
        ShowWave();
        return;
    }
    if (_gameSettings->IsEndlessMode()) {
        // The untouched copies taken at activation; placements are never changed, so the lane can
        // share them again instead of cloning every cycle (no allocation in an endless run).
        _unitsPlacementData.assign(_originalPlacementsData.begin(), _originalPlacementsData.end());
        _waveIndex = 0;
        Engine::Log::Error("Reset endless mode");
        return;
    }
    _isActive = false;
    HideLabel();
}

void EnemyTreadmillController::SpawnEnemy(const IUnitPlaceData& placementData) {
    const IEnemyDescriptorView& descriptor = placementData.Descriptor();
    // The instance first: with none to show it, the placement is skipped and no model is
    // registered (the pool says so once).
    const Engine::Vector3 at = GetTransform().Position();
    Enemy* enemy = _enemyPoolSpawner->GetEnemy(descriptor.Id(), at);
    if (!enemy) return;
    auto enemyData = _enemyTeam->AddEnemy(descriptor, at, _waveIndex);
    enemy->Initialize(std::move(enemyData), descriptor.Id());
    enemy->GetTransform().SetPosition(at);
    _lastSpawnFixedTime = Engine::Time::S().fixedTime;
    _onSpawnEnemy.Invoke(*enemy);
}

void EnemyTreadmillController::ShowWave() {
    if (_waveText) _waveText->SetText(fmt::format("Wave #{}", _waveIndex));
}

void EnemyTreadmillController::HideLabel() {
    // The whole label: hiding the text alone would leave its empty panel over the lane.
    if (_waveLabel) _waveLabel->SetActive(false);
}

}  // namespace Game
