/*
 * Maps upgrade types to names and back; parsing compares against ToString, so the spellings exist
 * once.
 */
#include "Game/Backend/Meta/MetaStatistics/EMetaStatisticType.h"

namespace Game {

std::string_view ToString(EMetaStatisticType type) {
    switch (type) {
        case EMetaStatisticType::Attack: return "Attack";
        case EMetaStatisticType::MaxHealth: return "MaxHealth";
        case EMetaStatisticType::GoldPercentageIncome: return "GoldPercentageIncome";
    }
    // Reached only by a value outside the enumeration.
    return "Unknown";
}

std::optional<EMetaStatisticType> ParseMetaStatisticType(std::string_view name) {
    // A new type must join this list too, or its name never parses.
    for (auto type : {EMetaStatisticType::Attack, EMetaStatisticType::MaxHealth,
                      EMetaStatisticType::GoldPercentageIncome})
        if (ToString(type) == name) return type;
    return std::nullopt;
}

}  // namespace Game
