#pragma once

#include <optional>
#include <string_view>

namespace Game {

// The permanent upgrades bought between runs. The numbers are stable: saves and data use the names.
enum class EMetaStatisticType : int {
    Attack = 1,
    MaxHealth = 2,
    GoldPercentageIncome = 3,
};

// The member's name, as used in save keys ("MetaStatisticAttack_UpgradeLevel") and designer data.
std::string_view ToString(EMetaStatisticType type);
std::optional<EMetaStatisticType> ParseMetaStatisticType(std::string_view name);

}  // namespace Game
