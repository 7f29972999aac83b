/*
 * Converts status types to names and back, by exact, case-sensitive match; the spellings in both
 * functions must stay equal for a round trip.
 */
#include "Game/Backend/Gameplay/Statuses/EStatusType.h"

namespace Game {

std::string_view ToString(EStatusType type) {
    switch (type) {
        case EStatusType::Frozen: return "Frozen";
        case EStatusType::Shield: return "Shield";
    }
    // Reached for a number outside the enum; ParseStatusType does not accept this name.
    return "Unknown";
}

std::optional<EStatusType> ParseStatusType(std::string_view name) {
    if (name == "Frozen") return EStatusType::Frozen;
    if (name == "Shield") return EStatusType::Shield;
    return std::nullopt;
}

}  // namespace Game
