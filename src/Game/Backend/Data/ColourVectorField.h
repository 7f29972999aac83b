/*
 * Reads a hex colour field into a vector with channels from 0 to 1. Colour fetches the text,
 * ParseColour checks and converts it two digits at a time, and HexDigit rejects anything that is
 * not a hex digit.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game::DataFields {

// The screens' colours (HUD, menu) are read as vectors.
inline std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
inline std::optional<Engine::Vector4> ParseColour(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha keeps this 1 when only six digits are given.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < text.size(); i += 2) {
        // The length check above leaves an even count, so i + 1 stays in range.
        auto high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (!high || !low) return std::nullopt;
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0.
        channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Engine::Vector4(channels[0], channels[1], channels[2], channels[3]);
}

// An absent or wrong field leaves `out` as the caller set it, so its prior value acts as the
// default.
inline void Colour(const JsonReader& reader, std::string_view key, Engine::Vector4& out) {
    if (!reader.Has(key)) return;
    std::string text;
    if (!DataFields::StringField(reader, key, text)) return;
    if (auto colour = ParseColour(text))
        out = *colour;
    else
        reader.FieldError(key, "must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\"");
}

}  // namespace Game::DataFields
