/*
 * Turns gained experience into levels, with the thresholds taken from the config. Experience
 * counts within the current level and restarts at 0 on each level up.
 */
#include "Game/Backend/Gameplay/Player/ExperienceData.h"

#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"

namespace Game {

int ExperienceData::ExperienceToLevelUp() const {
    return _experienceConfig->GetRequiredExperience(_level) - _experience;
}

// With 8 missing, a gain of 20 raises the level and carries 12 over; if the next level needs 15,
// the loop ends with 12 stored. OnChangeExperience reports only that final remainder, even when it
// is 0.
void ExperienceData::AddExperience(int amount) {
    while (true) {
        if (_level >= _experienceConfig->MaxLevel()) {
            // The flag makes the event fire once, however often experience arrives later.
            if (!_reachedMaxLevel) {
                _reachedMaxLevel = true;
                OnReachMaxLevel.Invoke();
            }
            return;
        }
        const int rest = amount - ExperienceToLevelUp();
        if (rest < 0) {
            _experience += amount;
            OnChangeExperience.Invoke(_experience);
            return;
        }
        // Reaching the threshold exactly levels up; the rest goes on into the new level.
        _level += 1;
        _experience = 0;
        OnChangeLevel.Invoke(_level);
        amount = rest;
    }
}

// Drops the experience gathered so far and leaves OnReachMaxLevel to the next AddExperience.
void ExperienceData::LevelUp() {
    _level += 1;
    _experience = 0;
    OnChangeLevel.Invoke(_level);
}

}  // namespace Game
