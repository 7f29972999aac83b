/*
 * Maps each joystick type to a string literal, with "Unknown" for a value outside the enumeration.
 */
#include "Game/Frontend/Gameplay/Joysticks/JoystickType.h"

namespace Game {

std::string_view JoystickTypeName(JoystickType type) {
    switch (type) {
        case JoystickType::PlayerMove: return "PlayerMove";
        case JoystickType::PlayerAim: return "PlayerAim";
    }
    return "Unknown";
}

}  // namespace Game
