#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Configs/Enemies/EnemyDescriptor.h"
#include "Game/Backend/Gameplay/Configs/Levels/IUnitPlaceData.h"

namespace Game {

class UnitPlaceData : public IUnitPlaceData {
public:
    // The descriptor is owned by the enemy database, which outlives every layout.
    UnitPlaceData(const EnemyDescriptor& selectedEnemy, int threadmillIndex, int waveIndex)
        : _enemyDescriptor(&selectedEnemy), _threadmillIndex(threadmillIndex), _waveIndex(waveIndex) {}

    int Position() const override { return _waveIndex; }
    const IEnemyDescriptorView& Descriptor() const override { return *_enemyDescriptor; }
    const EnemyDescriptor& EnemyType() const { return *_enemyDescriptor; }
    int ThreadmillIndex() const override { return _threadmillIndex; }
    int WaveIndex() const override { return _waveIndex; }
    std::shared_ptr<IUnitPlaceData> Clone() const override {
        return std::make_shared<UnitPlaceData>(*_enemyDescriptor, _threadmillIndex, _waveIndex);
    }

    // Size of a placement in grid cells; every placement takes one cell.
    glm::ivec2 SLOT_SIZE{1, 1};

private:
    const EnemyDescriptor* _enemyDescriptor;
    int _threadmillIndex;
    int _waveIndex;
};

}  // namespace Game
