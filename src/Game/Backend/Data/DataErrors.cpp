#include "Game/Backend/Data/DataErrors.h"

#include <algorithm>

namespace Game {

void DataErrors::Add(std::string_view file, std::string_view path, std::string_view message) {
    std::string line(file);
    line += ": ";
    if (!path.empty()) {
        line += path;
        line += ": ";
    }
    line += message;
    _lines.push_back(std::move(line));
}

bool DataErrors::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace Game
