#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Levels/ILevelDescriptorView.h"
#include "Game/Backend/Gameplay/Configs/Levels/UnitPlaceData.h"

namespace Game {

// One level layout: placements on a grid of lanes (columns) and waves (rows), stored sorted by
// wave, then lane, which is the order the lanes rely on.
class LevelDescriptor : public ILevelDescriptorView {
public:
    LevelDescriptor() = default;
    explicit LevelDescriptor(std::vector<std::shared_ptr<UnitPlaceData>> placements, int lenght = 20)
        : _lenght(lenght), _placementData(std::move(placements)) {}

    std::vector<std::shared_ptr<IUnitPlaceData>> CopyPlacements() const override;
    int Lenght() const override { return _lenght; }
    const std::vector<std::shared_ptr<UnitPlaceData>>& Placements() const { return _placementData; }

    // Reorders by wave, then lane, keeping the written order among equal cells.
    void SortPlacements();

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
    int _lenght = 20;
    std::vector<std::shared_ptr<UnitPlaceData>> _placementData;
};

}  // namespace Game
