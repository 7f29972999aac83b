/*
 * Tops up the run's experience by the missing amount, read first, through the same AddExperience
 * call.
 */
#include "Game/Frontend/Gameplay/DebugTools/LevelUpCheat.h"

#include "Game/Backend/Gameplay/Player/ExperienceData.h"

namespace Game {

void LevelUpCheat::LevelUp() {
    if (!_playerRunData) return;
    ExperienceData& experience = _playerRunData->ExperienceData();
    experience.AddExperience(experience.ExperienceToLevelUp());
}

}  // namespace Game
