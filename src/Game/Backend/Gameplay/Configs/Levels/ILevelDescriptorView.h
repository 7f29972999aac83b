#pragma once

#include <memory>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Levels/IUnitPlaceData.h"

namespace Game {

class ILevelDescriptorView {
public:
    virtual ~ILevelDescriptorView() = default;
    // A new list holding the stored placements (the same objects) in stored order.
    virtual std::vector<std::shared_ptr<IUnitPlaceData>> CopyPlacements() const = 0;
    virtual int Lenght() const = 0;
};

}  // namespace Game
