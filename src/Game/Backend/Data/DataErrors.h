#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Every problem found while loading designer data, one line each:
//   "<file>: <path inside it>: <what is wrong>"
// All are collected and reported together before the game gives up. Only the first
// SHOWN_PER_FILE problems of a file are listed, followed by one line counting the rest, so a
// broken file of a million entries does not bury the terminal.
class DataErrors {
public:
    static constexpr int SHOWN_PER_FILE = 20;

    void Add(std::string_view file, std::string_view path, std::string_view message);
    bool Empty() const { return _count == 0; }
    // Every problem, listed or not.
    int Count() const { return _count; }
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;

private:
    struct FileTally {
        int problems = 0;
        std::size_t moreLine = 0;  // index in _lines of the "... more" line, once there is one
    };

    std::map<std::string, FileTally, std::less<>> _files;
    std::vector<std::string> _lines;
    int _count = 0;
};

}  // namespace Game
