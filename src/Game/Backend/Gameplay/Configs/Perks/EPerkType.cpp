/*
 * Converts perk types to and from their exact, case-sensitive names.
 */
#include "Game/Backend/Gameplay/Configs/Perks/EPerkType.h"

namespace Game {

std::string_view ToString(EPerkType type) {
    switch (type) {
        case EPerkType::Passive: return "Passive";
        case EPerkType::Ball: return "Ball";
    }
    // Reached only by a value cast from outside the enum; ParsePerkType does not accept this text.
    return "Unknown";
}

std::optional<EPerkType> ParsePerkType(std::string_view name) {
    if (name == "Passive") return EPerkType::Passive;
    if (name == "Ball") return EPerkType::Ball;
    return std::nullopt;
}

}  // namespace Game
