#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/DependencyInjection/Container.h"
#include "Game/Backend/Gameplay/Configs/Levels/LevelDescriptor.h"
#include "Game/Global/ILevelDatabaseView.h"

namespace Game {

// A flat list of level layouts. Bound in the gameplay scope; the run takes its levels from the
// biome catalogue, so nothing reads this.
class LevelDatabase : public ILevelDatabaseView {
public:
    using Interfaces = Engine::Interfaces<ILevelDatabaseView, ILevelDatabase>;

    LevelDatabase() = default;
    explicit LevelDatabase(std::vector<std::shared_ptr<LevelDescriptor>> levels) : _levels(std::move(levels)) {}

    // An index outside the list is a data fault: logged, and an empty layout is returned.
    const ILevelDescriptorView& GetLevelBy(int index) const override { return Level(index); }
    int AmountEnemiesOnLevel(int level) const override { return static_cast<int>(Level(level).Placements().size()); }

private:
    const LevelDescriptor& Level(int index) const;

    std::vector<std::shared_ptr<LevelDescriptor>> _levels;
};

}  // namespace Game
