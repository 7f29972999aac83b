#pragma once

#include <cfloat>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Backend/Data/DataErrors.h"

namespace Game {

// The values a number field accepts; a value outside is reported naming the bound.
struct IntRange {
    int min = INT_MIN;
    int max = INT_MAX;
};
struct FloatRange {
    float min = -FLT_MAX;
    float max = FLT_MAX;
    bool aboveMin = false;  // min itself is refused ("must be above 0")
};

// A position inside one designer data file, for reading fields and reporting what is wrong with
// them. Missing or mistyped fields are reported and read as a neutral value, so loading carries on
// and every problem of a file is reported in one go.
class JsonReader {
public:
    JsonReader(const nlohmann::json& node, std::string file, std::string path, DataErrors& errors)
        : _node(&node), _file(std::move(file)), _path(std::move(path)), _errors(&errors) {}

    // Files beyond this size are refused unread; the largest shipped file is a few kilobytes.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

    // Parses a whole file; nullopt (with an error) when it is missing, is not a regular file, is
    // empty, cannot be read or is not valid JSON.
    static std::optional<nlohmann::json> ParseFile(const std::filesystem::path& path, const std::string& label,
                                                   DataErrors& errors);
    // The same for a file's text already in memory.
    static std::optional<nlohmann::json> ParseText(std::string_view text, const std::string& label,
                                                   DataErrors& errors);

    const nlohmann::json& Node() const { return *_node; }
    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    DataErrors& Errors() const { return *_errors; }

    bool Has(std::string_view key) const;
    bool IsObject() const { return _node->is_object(); }
    bool IsArray() const { return _node->is_array(); }

    // Required fields: reported when missing, of the wrong type or outside the range (which reads
    // as the nearest bound). Without a range, any value of the C++ type.
    int Int(std::string_view key, IntRange range = {}) const;
    float Float(std::string_view key, FloatRange range = {}) const;
    bool Bool(std::string_view key) const;
    std::string String(std::string_view key) const;
    // Optional fields: the fallback when absent, reported when present with the wrong type or
    // outside the range.
    int Int(std::string_view key, int fallback, IntRange range = {}) const;
    float Float(std::string_view key, float fallback, FloatRange range = {}) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string fallback) const;
    std::vector<float> FloatList(std::string_view key, FloatRange range = {}) const;
    std::vector<std::string> StringList(std::string_view key, bool required = true) const;

    // A nested object, required; its path grows by ".key".
    std::optional<JsonReader> Object(std::string_view key) const;
    std::optional<JsonReader> OptionalObject(std::string_view key) const;
    // Visits each element of an array field; element paths read "key[i]", followed by the element's
    // "id" in quotes when it has one: perks[3] "fire_ball".
    void ForEach(std::string_view key, const std::function<void(const JsonReader&, int index)>& visit,
                 bool required = true) const;
    // Visits each member of an object field; paths read "key.name".
    void ForEachMember(std::string_view key, const std::function<void(const JsonReader&, const std::string& name)>& visit,
                       bool required = true) const;

    // Reports every field not in `allowed` (a typo would otherwise be silently ignored).
    void ExpectOnly(std::initializer_list<std::string_view> allowed) const;
    // Reports a problem at this position, or at a field of it.
    void Error(std::string_view message) const;
    void FieldError(std::string_view key, std::string_view message) const;
    std::string FieldPath(std::string_view key) const;

    // A number already known to be one, checked against a range; `key` names it in messages.
    int CheckedInt(const nlohmann::json& value, std::string_view key, IntRange range) const;
    float CheckedFloat(const nlohmann::json& value, std::string_view key, FloatRange range) const;

private:
    const nlohmann::json* Field(std::string_view key) const;
    void Missing(std::string_view key) const;
    void WrongType(std::string_view key, std::string_view expected) const;

    const nlohmann::json* _node;
    std::string _file;
    std::string _path;
    DataErrors* _errors;
};

}  // namespace Game
