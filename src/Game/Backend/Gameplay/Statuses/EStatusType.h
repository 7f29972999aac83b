#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

// The numbers are stored in designer data; keep them.
enum class EStatusType : std::int32_t {
    Frozen = 1,
    Shield = 50,
};

std::string_view ToString(EStatusType type);
std::optional<EStatusType> ParseStatusType(std::string_view name);

}  // namespace Game
