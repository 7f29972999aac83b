#pragma once

#include <vector>

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Configs/IExperienceConfig.h"

namespace Game {

// Entry i is the experience needed from level i to level i + 1; N entries allow levels 0 to N.
class ExperienceConfig : public IExperienceConfig {
public:
    using Interfaces = Engine::Interfaces<IExperienceConfig>;

    ExperienceConfig() = default;
    explicit ExperienceConfig(std::vector<int> experiences) : _experiences(std::move(experiences)) {}

    // Outside the list (a caller that skipped the MaxLevel check) this logs and reads 0.
    int GetRequiredExperience(int level) const override;
    int MaxLevel() const override { return static_cast<int>(_experiences.size()); }
    const std::vector<int>& Experiences() const { return _experiences; }

private:
    std::vector<int> _experiences;
};

}  // namespace Game
