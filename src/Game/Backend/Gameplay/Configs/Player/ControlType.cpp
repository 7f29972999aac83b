/*
 * Converts aim schemes to and from their names, with ToString as the single list of names.
 */
#include "Game/Backend/Gameplay/Configs/Player/ControlType.h"

namespace Game {

std::string_view ToString(ControlType type) {
    switch (type) {
        case ControlType::Joystick: return "Joystick";
        case ControlType::Touch: return "Touch";
        case ControlType::Drag: return "Drag";
        case ControlType::DragCrosshair: return "DragCrosshair";
    }
    return "?";
}

std::optional<ControlType> ParseControlType(std::string_view name) {
    // Relies on the enum running from 0 without gaps; a new scheme needs a higher count and a case
    // in ToString to be parsed.
    for (int i = 0; i < CONTROL_TYPE_COUNT; ++i) {
        const auto type = static_cast<ControlType>(i);
        if (ToString(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace Game
