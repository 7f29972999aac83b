/*
 * Looks up a biome by index and returns a valid reference for any input, logging an error when the
 * index or the catalogue is unusable.
 */
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Game {

const BiomeSettings& BiomeDatabase::GetBiomeSetting(int currentBiomeIndex) const {
    // Static, so the returned reference outlives the call.
    static const BiomeSettings EMPTY;
    if (biomSettings.empty()) {
        Engine::Log::Error("[Biome] The biome catalogue is empty");
        return EMPTY;
    }
    const int last = static_cast<int>(biomSettings.size()) - 1;
    if (currentBiomeIndex < 0 || currentBiomeIndex > last)
        Engine::Log::Error("[Biome] No biome at index {}", currentBiomeIndex);
    // With three biomes, index 5 gives the last one and -1 the first.
    return biomSettings[static_cast<size_t>(std::clamp(currentBiomeIndex, 0, last))];
}

}  // namespace Game
