#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "Game/Backend/SFX/SoundClipRecipe.h"
#include "Game/Backend/SFX/SoundType.h"

namespace Game {

// The clip recipes of every sound kind (sounds.json), in SoundType order. None has no list.
class SoundLibraryConfig {
public:
    static constexpr std::size_t KIND_COUNT = static_cast<std::size_t>(SoundType::UIDefault);

    // Empty for None and for values outside the enumeration.
    const std::vector<SoundClipRecipe>& Clips(SoundType type) const {
        static const std::vector<SoundClipRecipe> NONE;
        const auto value = static_cast<std::size_t>(type);
        return value >= 1 && value <= KIND_COUNT ? _clips[value - 1] : NONE;
    }
    // Ignored for None and for values outside the enumeration.
    void Add(SoundType type, SoundClipRecipe recipe) {
        const auto value = static_cast<std::size_t>(type);
        if (value >= 1 && value <= KIND_COUNT) _clips[value - 1].push_back(std::move(recipe));
    }
    std::size_t ClipCount() const {
        std::size_t count = 0;
        for (const auto& list : _clips) count += list.size();
        return count;
    }

private:
    std::array<std::vector<SoundClipRecipe>, KIND_COUNT> _clips;
};

}  // namespace Game
