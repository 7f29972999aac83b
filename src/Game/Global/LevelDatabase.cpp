/*
 * Bounds-checked lookup behind both index queries of LevelDatabase.
 */
#include "Game/Global/LevelDatabase.h"

#include "Engine/Core/Log.h"

namespace Game {

const LevelDescriptor& LevelDatabase::Level(int index) const {
    // Static, so the reference returned for a bad index outlives the call.
    static const LevelDescriptor EMPTY;
    if (index < 0 || index >= static_cast<int>(_levels.size())) {
        Engine::Log::Error("[Levels] No level at index {}", index);
        return EMPTY;
    }
    return *_levels[static_cast<size_t>(index)];
}

}  // namespace Game
