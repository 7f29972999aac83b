/*
 * Looks up the experience threshold of a level, with a bounds check before the list is read.
 */
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"

#include "Engine/Core/Log.h"

namespace Game {

int ExperienceConfig::GetRequiredExperience(int level) const {
    // With three entries, levels 0 to 2 have a threshold and level 3 does not.
    if (level < 0 || level >= MaxLevel()) {
        Engine::Log::Error("[Experience] No threshold for level {}", level);
        return 0;
    }
    return _experiences[static_cast<size_t>(level)];
}

}  // namespace Game
