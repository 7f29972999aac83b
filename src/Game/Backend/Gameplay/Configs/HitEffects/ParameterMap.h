#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace Game {

// The named numbers one hit hands to its effects ("flatDamage", "aoeDamage"). A fixed handful of
// slots, so building one per hit never allocates. Names are not copied: they must outlive the map
// (string literals or the names of designer data, which live as long as the game).
class ParameterMap {
public:
    static constexpr std::size_t CAPACITY = 4;

    ParameterMap() = default;
    ParameterMap(std::initializer_list<std::pair<std::string_view, float>> entries) {
        for (const auto& [name, value] : entries) Set(name, value);
    }

    // Names are unique: setting a present name replaces its value. False (and logged) when the map
    // is full, or the name is empty; the value is then dropped.
    bool Set(std::string_view name, float value);
    std::optional<float> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }
    std::size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }

private:
    std::array<std::pair<std::string_view, float>, CAPACITY> _entries{};
    std::size_t _size = 0;
};

}  // namespace Game
