#pragma once

#include <memory>

#include "Game/Backend/Gameplay/Configs/Enemies/IEnemyDescriptorView.h"

namespace Game {

// One placement of a level layout: an enemy type in one (lane, wave) cell.
class IUnitPlaceData {
public:
    virtual ~IUnitPlaceData() = default;
    // The placement's row on its lane: the wave index.
    virtual int Position() const = 0;
    virtual const IEnemyDescriptorView& Descriptor() const = 0;
    virtual int ThreadmillIndex() const = 0;
    virtual int WaveIndex() const = 0;
    virtual std::shared_ptr<IUnitPlaceData> Clone() const = 0;
};

}  // namespace Game
