#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/DataErrors.h"

namespace Game {

// Turns the text of one designer data file into a document, reporting as one line each what the
// JSON library would otherwise throw or accept silently: a number beyond the range of a double, a
// field written twice in one object (the library keeps the last), nesting no data file needs.
class DataFileParser {
public:
    // Deeper nesting is refused: data files use a handful of levels, and a file of ten million
    // '[' would otherwise cost gigabytes.
    static constexpr int MAX_DEPTH = 64;

    // nullopt when the text is not a document; duplicate fields are reported but still give one.
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& label,
                                               DataErrors& errors);
};

}  // namespace Game
