#pragma once

#include <string_view>

namespace Engine {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact, Selection, Success, Warning, Failure };

std::string_view HapticTypeName(HapticType type);

// How a rumble motor renders a haptic: motor strengths in [0, 1] and a length.
struct HapticPattern {
    float lowFrequency = 0.0f;
    float highFrequency = 0.0f;
    int milliseconds = 0;
};

HapticPattern PatternFor(HapticType type);

}  // namespace Engine
