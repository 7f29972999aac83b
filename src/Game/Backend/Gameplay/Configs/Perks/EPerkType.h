/*
 * Declares the perk types and their conversion to and from text.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

enum class EPerkType : std::int32_t {
    Passive = 0,
    Ball = 1,
};

std::string_view ToString(EPerkType type);
std::optional<EPerkType> ParsePerkType(std::string_view name);

}  // namespace Game
