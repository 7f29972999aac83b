/*
 * Abstract access to the experience a level requires and the highest level.
 */
#pragma once

namespace Game {

class IExperienceConfig {
public:
    virtual ~IExperienceConfig() = default;
    virtual int GetRequiredExperience(int level) const = 0;
    virtual int MaxLevel() const = 0;
};

}  // namespace Game
