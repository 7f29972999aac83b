#pragma once

#include <cstdint>
#include <string_view>

namespace Game {

// Which on-screen joystick a widget is; the controller looks joysticks up by it.
enum class JoystickType : std::int32_t {
    PlayerMove = 0,
    PlayerAim = 1,
};

// The member name ("PlayerMove"), for log lines.
std::string_view JoystickTypeName(JoystickType type);

}  // namespace Game
