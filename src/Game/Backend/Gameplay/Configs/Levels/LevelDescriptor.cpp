/*
 * Hands out a level's placements as interface pointers and puts them in grid order.
 */
#include "Game/Backend/Gameplay/Configs/Levels/LevelDescriptor.h"

#include <algorithm>

namespace Game {

std::vector<std::shared_ptr<IUnitPlaceData>> LevelDescriptor::CopyPlacements() const {
    // The iterator range converts each pointer to its interface type; the two vector types don't
    // convert directly.
    return {_placementData.begin(), _placementData.end()};
}

void LevelDescriptor::SortPlacements() {
    auto sorted = _placementData;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a->WaveIndex() != b->WaveIndex()) return a->WaveIndex() < b->WaveIndex();
        return a->ThreadmillIndex() < b->ThreadmillIndex();
    });
    _placementData = std::move(sorted);
}

}  // namespace Game
