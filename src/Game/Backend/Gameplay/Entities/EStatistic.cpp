/*
 * Converts statistics to names and back through one table, so both directions agree. A new
 * statistic needs a row here, or it prints as "Unknown".
 */
#include "Game/Backend/Gameplay/Entities/EStatistic.h"

#include <array>
#include <utility>

namespace Game {

namespace {
constexpr std::array<std::pair<EStatistic, std::string_view>, 5> NAMES{{
    {EStatistic::MaxHealth, "MaxHealth"},
    {EStatistic::ShootRate, "ShootRate"},
    {EStatistic::BulletSpeed, "BulletSpeed"},
    {EStatistic::MovementSpeed, "MovementSpeed"},
    {EStatistic::MagnetRange, "MagnetRange"},
}};
}  // namespace

std::string_view ToString(EStatistic statistic) {
    for (const auto& [value, name] : NAMES)
        if (value == statistic) return name;
    return "Unknown";
}

// The match is exact and case-sensitive: "maxhealth" yields nullopt.
std::optional<EStatistic> ParseStatistic(std::string_view name) {
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Game
