#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Backend/Data/DataText.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

// Reading helpers shared by the loaders of the designer data files.
namespace DataFields {

// Bounds where a huge value cannot be meant (docs/RUN_DATA.md lists them). They also keep the
// arithmetic of the game on these values (hit points scaled per level, prices per level, a level's
// length) far from overflowing.
inline constexpr int MAX_AMOUNT = 1'000'000;  // hit points, forces, coins, prices, experience
inline constexpr int MAX_COUNT = 1000;        // pool sizes, projectiles per shot, levels, hits
inline constexpr int MAX_WAVES = 1000;        // waves of one level
inline constexpr IntRange AMOUNT{0, MAX_AMOUNT};
inline constexpr IntRange SIGNED_AMOUNT{-MAX_AMOUNT, MAX_AMOUNT};
inline constexpr IntRange COUNT{0, MAX_COUNT};
inline constexpr IntRange POOL{1, MAX_COUNT};
inline constexpr IntRange INDEX{0, MAX_COUNT - 1};
inline constexpr IntRange WAVE{0, MAX_WAVES - 1};
inline constexpr FloatRange PERCENT{0.0f, 1000.0f};
inline constexpr FloatRange NON_NEGATIVE{0.0f, FLT_MAX};
inline constexpr FloatRange POSITIVE{0.0f, FLT_MAX, true};

inline std::string Label(const std::string& labelDir, const std::string& file) {
    return labelDir.empty() ? file : labelDir + "/" + file;
}

// True when `key` is present and a string (a missing or mistyped field is reported by String).
inline bool StringField(const JsonReader& reader, std::string_view key, std::string& out) {
    out = reader.String(key);
    return reader.Has(key) && reader.Node()[std::string(key)].is_string();
}

// A required enumeration written by member name; a wrong name lists the allowed ones.
template <class E>
std::optional<E> Enum(const JsonReader& reader, std::string_view key, std::optional<E> (*parse)(std::string_view),
                      std::string_view allowed) {
    std::string name;
    if (!StringField(reader, key, name)) return std::nullopt;
    std::optional<E> value = parse(name);
    if (!value) reader.FieldError(key, DataText::Quote(name) + " is not one of " + std::string(allowed));
    return value;
}

// An optional enumeration: the fallback when absent.
template <class E>
E Enum(const JsonReader& reader, std::string_view key, std::optional<E> (*parse)(std::string_view),
       std::string_view allowed, E fallback) {
    if (!reader.Has(key)) return fallback;
    return Enum(reader, key, parse, allowed).value_or(fallback);
}

inline float NonNegativeFloat(const JsonReader& reader, std::string_view key, float fallback) {
    return reader.Float(key, fallback, NON_NEGATIVE);
}

// A window's pop-in: how long it takes, and the scales it starts at and grows through before it
// settles at full size (so the peak is at least the start).
inline void PopIn(const JsonReader& reader, float& seconds, float& startScale, float& peakScale) {
    constexpr FloatRange SECONDS{0.0f, 60.0f, true}, SCALE{0.0f, 2.0f, true};
    seconds = reader.Float("popInSeconds", seconds, SECONDS);
    startScale = reader.Float("popInStartScale", startScale, SCALE);
    peakScale = reader.Float("popInPeakScale", peakScale, SCALE);
    if (peakScale < startScale) reader.FieldError("popInPeakScale", "must be at least popInStartScale");
}

// Reports a second element with an id already seen, naming where the first one is.
class IdRegistry {
public:
    explicit IdRegistry(std::string what) : _what(std::move(what)) {}
    // False (and reported) for an empty or duplicate id; false without a report when the id field
    // itself was missing or mistyped (already reported).
    bool Register(const JsonReader& element, const std::string& id) {
        if (!element.Has("id") || !element.Node()["id"].is_string()) return false;
        if (id.empty()) {
            element.FieldError("id", "must not be empty");
            return false;
        }
        auto [it, added] = _seen.emplace(id, element.Path());
        if (!added)
            element.Error("duplicate " + _what + " id " + DataText::Quote(id) + " (first at " + it->second +
                          ")");
        return added;
    }

private:
    std::string _what;
    std::map<std::string, std::string> _seen;
};

}  // namespace DataFields

}  // namespace Game
