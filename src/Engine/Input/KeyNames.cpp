/*
 * Turns a key name into a Key by trying a fixed table, then single characters, then function keys;
 * matching is case-sensitive.
 */
#include "Engine/Input/KeyNames.h"

#include <array>
#include <utility>

namespace Engine {

std::optional<Key> KeyFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Key>, 10> NAMED{{
        {"Escape", Key::Escape},
        {"Return", Key::Return},
        {"Enter", Key::Return},
        {"Space", Key::Space},
        {"Tab", Key::Tab},
        {"Backspace", Key::Backspace},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
    }};
    for (const auto& [text, key] : NAMED)
        if (name == text) return key;
    // Relies on A to Z being consecutive in Key, as the digits and F1 to F12 must be: "C" gives
    // Key::A + 2.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // "F10" yields n = 10 and so F1 + 9. "F13" fails the range and "F01" the leading-zero
        // test, so each function key has one spelling.
        if (n >= 1 && n <= 12 && name[1] != '0') return static_cast<Key>(static_cast<int>(Key::F1) + (n - 1));
    }
    return std::nullopt;
}

}  // namespace Engine
