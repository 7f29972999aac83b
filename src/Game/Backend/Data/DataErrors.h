#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Every problem found while loading designer data, one line each:
//   "<file>: <path inside it>: <what is wrong>"
// All are collected and reported together before the game gives up.
class DataErrors {
public:
    void Add(std::string_view file, std::string_view path, std::string_view message);
    bool Empty() const { return _lines.empty(); }
    int Count() const { return static_cast<int>(_lines.size()); }
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;

private:
    std::vector<std::string> _lines;
};

}  // namespace Game
