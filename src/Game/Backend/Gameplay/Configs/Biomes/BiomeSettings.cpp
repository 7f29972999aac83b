#include "Game/Backend/Gameplay/Configs/Biomes/BiomeSettings.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Game {

const LevelDescriptor& BiomeSettings::GetLevel(int currentLevelIndex) const {
    static const LevelDescriptor EMPTY;
    if (levels.empty()) {
        Engine::Log::Error("[Biome] Biome {} has no levels", biomeName);
        return EMPTY;
    }
    // A negative index (a locked biome's -1) reads as the first level rather than out of range.
    const int last = static_cast<int>(levels.size()) - 1;
    return *levels[static_cast<size_t>(std::clamp(currentLevelIndex, 0, last))];
}

}  // namespace Game
