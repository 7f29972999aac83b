/*
 * Maps each haptic type to a printable name and to the motor strengths and length that
 * ControllerRumble plays. Both switches list every enumerator and have no default, so a value
 * outside the enum reaches the return after the switch.
 */
#include "Engine/Haptics/HapticType.h"

namespace Engine {

std::string_view HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::LightImpact: return "LightImpact";
        case HapticType::MediumImpact: return "MediumImpact";
        case HapticType::HeavyImpact: return "HeavyImpact";
        case HapticType::Selection: return "Selection";
        case HapticType::Success: return "Success";
        case HapticType::Warning: return "Warning";
        case HapticType::Failure: return "Failure";
    }
    return "Unknown";
}

HapticPattern PatternFor(HapticType type) {
    // Impacts lean on the heavy low motor, notifications on the buzzy high one and last longer.
    switch (type) {
        case HapticType::LightImpact: return {0.25f, 0.35f, 40};
        case HapticType::MediumImpact: return {0.5f, 0.5f, 60};
        case HapticType::HeavyImpact: return {1.0f, 0.8f, 90};
        case HapticType::Selection: return {0.0f, 0.3f, 25};
        case HapticType::Success: return {0.3f, 0.6f, 120};
        case HapticType::Warning: return {0.6f, 0.4f, 150};
        case HapticType::Failure: return {0.9f, 0.5f, 200};
    }
    // Zero strengths and zero length, from the member defaults, for a value that matches no case.
    return {};
}

}  // namespace Engine
