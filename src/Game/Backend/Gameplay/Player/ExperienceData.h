#pragma once

#include "Engine/Events/Event.h"

namespace Game {

class ExperienceConfig;

// Experience and level of the player in one run. Levels count from 0.
class ExperienceData {
public:
    explicit ExperienceData(const ExperienceConfig& experienceConfig) : _experienceConfig(&experienceConfig) {}

    Engine::Event<int> OnChangeExperience;
    Engine::Event<int> OnChangeLevel;
    Engine::Event<> OnReachMaxLevel;

    int Level() const { return _level; }
    int Experience() const { return _experience; }

    // May pass several levels in one call; experience arriving at the maximum level is lost.
    void AddExperience(int amount);
    int ExperienceToLevelUp() const;
    // One level up without the maximum check.
    void LevelUp();

private:
    int _level = 0;
    int _experience = 0;
    bool _reachedMaxLevel = false;
    const ExperienceConfig* _experienceConfig;
};

}  // namespace Game
