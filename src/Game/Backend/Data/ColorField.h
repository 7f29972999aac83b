#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game::DataFields {

// A colour written as "#RRGGBB" or "#RRGGBBAA"; the fallback when absent (and not required) or wrong.
inline Engine::Color ColorField(const JsonReader& reader, std::string_view key, Engine::Color fallback,
                                bool required = false) {
    if (!required && !reader.Has(key)) return fallback;
    std::string text;
    if (!StringField(reader, key, text)) return fallback;
    auto color = Engine::Color::FromHex(text);
    if (!color) {
        reader.FieldError(key, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        return fallback;
    }
    return *color;
}

}  // namespace Game::DataFields
