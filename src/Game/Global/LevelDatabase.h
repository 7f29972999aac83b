#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Configs/Levels/LevelDescriptor.h"
#include "Game/Global/ILevelDatabaseView.h"

namespace Game {

// Every level layout, as loaded. Bound in the gameplay scope; the run takes its levels from the
// biome catalogue, which names them from here.
class LevelDatabase : public ILevelDatabaseView {
public:
    using Interfaces = Engine::Interfaces<ILevelDatabaseView, ILevelDatabase>;

    LevelDatabase() = default;
    explicit LevelDatabase(std::vector<std::shared_ptr<LevelDescriptor>> levels) : _levels(std::move(levels)) {}

    void Add(std::shared_ptr<LevelDescriptor> level) { _levels.push_back(std::move(level)); }
    const std::vector<std::shared_ptr<LevelDescriptor>>& Levels() const { return _levels; }
    std::shared_ptr<LevelDescriptor> FindById(std::string_view id) const {
        for (const auto& level : _levels)
            if (level->Id() == id) return level;
        return nullptr;
    }

    // An index outside the list is a data fault: logged, and an empty layout is returned.
    const ILevelDescriptorView& GetLevelBy(int index) const override { return Level(index); }
    int AmountEnemiesOnLevel(int level) const override { return static_cast<int>(Level(level).Placements().size()); }

private:
    const LevelDescriptor& Level(int index) const;

    std::vector<std::shared_ptr<LevelDescriptor>> _levels;
};

}  // namespace Game
