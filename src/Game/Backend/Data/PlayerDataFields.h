#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Backend/Data/JsonReader.h"

namespace Game {

// Small reading helpers shared by the loaders of the player-side designer files.
namespace PlayerDataFields {

// A required enumeration field written by member name; a wrong name lists the allowed ones.
template <class E>
std::optional<E> Enum(const JsonReader& reader, std::string_view key, std::optional<E> (*parse)(std::string_view),
                      std::string_view allowed) {
    if (!reader.Has(key)) {
        reader.String(key);  // reports the missing field
        return std::nullopt;
    }
    const std::string name = reader.String(key);
    if (!reader.Node()[std::string(key)].is_string()) return std::nullopt;
    std::optional<E> value = parse(name);
    if (!value) reader.FieldError(key, "\"" + name + "\" is not one of " + std::string(allowed));
    return value;
}

// An optional enumeration field: the fallback when absent.
template <class E>
E Enum(const JsonReader& reader, std::string_view key, std::optional<E> (*parse)(std::string_view), std::string_view allowed,
       E fallback) {
    if (!reader.Has(key)) return fallback;
    return Enum(reader, key, parse, allowed).value_or(fallback);
}

// Reports a second element with an id already seen, naming where the first one is.
class IdRegistry {
public:
    explicit IdRegistry(std::string what) : _what(std::move(what)) {}
    // False (and reported) for an empty or duplicate id.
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

inline std::string Label(const std::string& labelDir, const std::string& file) {
    return labelDir.empty() ? file : labelDir + "/" + file;
}

}  // namespace PlayerDataFields

}  // namespace Game
