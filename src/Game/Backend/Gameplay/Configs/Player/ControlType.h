#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

// The aim schemes; movement always comes from the move joystick.
enum class ControlType : std::int32_t {
    Joystick = 0,       // the aim joystick's direction
    Touch = 1,          // the floor point under the finger
    Drag = 2,           // relative drags turn the current aim
    DragCrosshair = 3,  // a crosshair moved by drags, projected on the floor
};

inline constexpr int CONTROL_TYPE_COUNT = 4;

std::string_view ToString(ControlType type);
std::optional<ControlType> ParseControlType(std::string_view name);

}  // namespace Game
