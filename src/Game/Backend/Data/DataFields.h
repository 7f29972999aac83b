#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Backend/Data/JsonReader.h"

namespace Game {

// Reading helpers shared by the loaders of the designer data files.
namespace DataFields {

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
    if (!value) reader.FieldError(key, "\"" + name + "\" is not one of " + std::string(allowed));
    return value;
}

// An optional enumeration: the fallback when absent.
template <class E>
E Enum(const JsonReader& reader, std::string_view key, std::optional<E> (*parse)(std::string_view),
       std::string_view allowed, E fallback) {
    if (!reader.Has(key)) return fallback;
    return Enum(reader, key, parse, allowed).value_or(fallback);
}

inline int NonNegativeInt(const JsonReader& reader, std::string_view key, int fallback) {
    const int value = reader.Int(key, fallback);
    if (value < 0) reader.FieldError(key, "must be 0 or more");
    return value;
}

inline float NonNegativeFloat(const JsonReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    if (value < 0.0f) reader.FieldError(key, "must be 0 or more");
    return value;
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
        if (!added) element.Error("duplicate " + _what + " id \"" + id + "\" (first at " + it->second + ")");
        return added;
    }

private:
    std::string _what;
    std::map<std::string, std::string> _seen;
};

}  // namespace DataFields

}  // namespace Game
