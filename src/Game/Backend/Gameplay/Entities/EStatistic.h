#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

// The numbers are stored in designer data; keep them.
enum class EStatistic : std::int32_t {
    MaxHealth = 1,
    ShootRate = 10,
    BulletSpeed = 11,
    MovementSpeed = 20,
    MagnetRange = 30,
};

std::string_view ToString(EStatistic statistic);
std::optional<EStatistic> ParseStatistic(std::string_view name);

}  // namespace Game
