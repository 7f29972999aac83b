/*
 * Reads designer JSON and reports every fault with its file and path instead of stopping at the
 * first. ParseFile vets and loads a file, then passes its text to ParseText; the resulting
 * document is walked by readers that each point at one node. Object, ForEach and ForEachMember
 * make readers for nested nodes, with a longer path and the same error list. Readers borrow both
 * the document and the list, so these must outlive them. A returned value does not show that a
 * read succeeded; only the error list does.
 */
#include "Game/Backend/Data/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Game/Backend/Data/DataFileParser.h"
#include "Game/Backend/Data/DataText.h"

namespace Game {

namespace {

// Default stream notation drops trailing zeros: 10.0 prints as "10" and 0.5 as "0.5".
std::string Bound(double value) {
    // Integers print without a fraction; float bounds with as many digits as they need.
    std::ostringstream out;
    out.precision(9);
    out << value;
    return out.str();
}

}  // namespace

std::optional<nlohmann::json> JsonReader::ParseFile(const std::filesystem::path& path, const std::string& label,
                                                    DataErrors& errors) {
    namespace fs = std::filesystem;
    // Looked at before opening: opening a FIFO would wait for a writer forever.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before `ec`, which may be set for a missing file too; the other way round it would be
    // reported as unreadable.
    if (status.type() == fs::file_type::not_found) return errors.Add(label, "", "is missing"), std::nullopt;
    if (ec) return errors.Add(label, "", "cannot be read (" + ec.message() + ")"), std::nullopt;
    if (status.type() == fs::file_type::directory)
        return errors.Add(label, "", "is a directory, not a data file"), std::nullopt;
    if (status.type() != fs::file_type::regular)
        return errors.Add(label, "", "is not a regular file"), std::nullopt;
    const std::uintmax_t size = fs::file_size(path, ec);
    // On failure file_size returns the largest possible number, so `ec` is ruled out first. A file
    // of exactly the limit is accepted.
    if (!ec && size > MAX_FILE_BYTES)
        return errors.Add(label, "", "is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB"),
               std::nullopt;

    std::ifstream in(path, std::ios::binary);
    if (!in) return errors.Add(label, "", "cannot be read"), std::nullopt;
    std::string text;
    // The failure value of file_size must not reach resize, which would throw.
    text.resize(static_cast<size_t>(ec ? 0 : size));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early sets only the eof and fail bits, so a file that shrank since it was
    // measured is not an error here.
    if (in.bad()) return errors.Add(label, "", "cannot be read"), std::nullopt;
    // Cut to what was really read; otherwise the parser would see the zero bytes that resize put
    // in the rest of the buffer.
    text.resize(static_cast<size_t>(in.gcount()));
    return ParseText(text, label, errors);
}

std::optional<nlohmann::json> JsonReader::ParseText(std::string_view text, const std::string& label,
                                                    DataErrors& errors) {
    // These four are the whitespace characters of JSON. all_of is true for an empty range, so text
    // of no length is reported as empty as well.
    const bool blank = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    if (blank) return errors.Add(label, "", "is empty"), std::nullopt;
    return DataFileParser::Parse(text, label, errors);
}

// The root has an empty path, so its fields carry no leading dot: "walls" at the root, then
// "walls.height" one level down.
std::string JsonReader::FieldPath(std::string_view key) const {
    if (_path.empty()) return std::string(key);
    return _path + "." + std::string(key);
}

void JsonReader::Error(std::string_view message) const { _errors->Add(_file, _path, message); }

void JsonReader::FieldError(std::string_view key, std::string_view message) const {
    _errors->Add(_file, FieldPath(key), message);
}

// Reported at the enclosing object, with the key in the message, whereas WrongType points at the
// field itself.
void JsonReader::Missing(std::string_view key) const { _errors->Add(_file, _path, "missing field \"" + std::string(key) + "\""); }

void JsonReader::WrongType(std::string_view key, std::string_view expected) const {
    FieldError(key, "must be " + std::string(expected));
}

// A field holding null counts as present. Callers use this to tell a missing field from one whose
// value happens to equal the neutral one.
bool JsonReader::Has(std::string_view key) const { return _node->is_object() && _node->contains(key); }

// Null both when the key is absent and when this node is not an object, so the getters treat the
// two alike. A field holding null gives a valid pointer and ends up as a type error. The pointer
// leads into the document and lasts no longer than it does.
const nlohmann::json* JsonReader::Field(std::string_view key) const {
    if (!_node->is_object()) return nullptr;
    auto it = _node->find(key);
    return it == _node->end() ? nullptr : &*it;
}

// The value must already be an integer. One outside the range is reported and comes back as the
// nearest bound, which also keeps the final cast within int.
int JsonReader::CheckedInt(const nlohmann::json& value, std::string_view key, IntRange range) const {
    // Read wide: the library would narrow 4294967308 to 12 without a word.
    const bool huge =
        value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
    // Unsigned values above INT64_MAX are pinned there. Converted directly, 18446744073709551615
    // would turn into -1 and be reported as too small rather than too large.
    const std::int64_t wide = huge ? INT64_MAX : value.get<std::int64_t>();
    if (wide < range.min) {
        FieldError(key, "must be " + std::to_string(range.min) + " or more");
        return range.min;
    }
    if (wide > range.max) {
        FieldError(key, "must be at most " + std::to_string(range.max));
        return range.max;
    }
    return static_cast<int>(wide);
}

float JsonReader::CheckedFloat(const nlohmann::json& value, std::string_view key, FloatRange range) const {
    // Compared as a double: 1e39 must not become an infinity first.
    const double wide = value.get<double>();
    // With `aboveMin` the refused bound is still what comes back: for a range above 0, an input of
    // -3 or 0 is reported and returns 0. Callers that divide by the result have to check the
    // errors first.
    if (range.aboveMin && wide <= range.min) {
        FieldError(key, "must be above " + Bound(range.min));
        return range.min;
    }
    if (wide < range.min) {
        FieldError(key, "must be " + Bound(range.min) + " or more");
        return range.min;
    }
    if (wide > range.max) {
        FieldError(key, "must be at most " + Bound(range.max));
        return range.max;
    }
    return static_cast<float>(wide);
}

// The neutral value is 0 moved into the range, so a missing field with range 1 to 9 reads as 1
// without a second complaint about the range. 2.0 is refused, since the parser stores it as a
// floating-point number.
int JsonReader::Int(std::string_view key, IntRange range) const {
    const auto* f = Field(key);
    if (!f) return Missing(key), std::clamp(0, range.min, range.max);
    if (!f->is_number_integer()) return WrongType(key, "an integer"), std::clamp(0, range.min, range.max);
    return CheckedInt(*f, key, range);
}

// Whole numbers are accepted too, so 3 need not be written as 3.0.
float JsonReader::Float(std::string_view key, FloatRange range) const {
    const auto* f = Field(key);
    if (!f) return Missing(key), std::clamp(0.0f, range.min, range.max);
    if (!f->is_number()) return WrongType(key, "a number"), std::clamp(0.0f, range.min, range.max);
    return CheckedFloat(*f, key, range);
}

bool JsonReader::Bool(std::string_view key) const {
    const auto* f = Field(key);
    if (!f) return Missing(key), false;
    if (!f->is_boolean()) return WrongType(key, "true or false"), false;
    return f->get<bool>();
}

std::string JsonReader::String(std::string_view key) const {
    const auto* f = Field(key);
    if (!f) return Missing(key), std::string();
    if (!f->is_string()) return WrongType(key, "a string"), std::string();
    return f->get<std::string>();
}

// The fallback is returned unchecked, even if it lies outside the range. It covers an absent or
// mistyped field; a number out of range gives the nearest bound instead.
int JsonReader::Int(std::string_view key, int fallback, IntRange range) const {
    const auto* f = Field(key);
    if (!f) return fallback;
    if (!f->is_number_integer()) return WrongType(key, "an integer"), fallback;
    return CheckedInt(*f, key, range);
}

float JsonReader::Float(std::string_view key, float fallback, FloatRange range) const {
    const auto* f = Field(key);
    if (!f) return fallback;
    if (!f->is_number()) return WrongType(key, "a number"), fallback;
    return CheckedFloat(*f, key, range);
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
    const auto* f = Field(key);
    if (!f) return fallback;
    if (!f->is_boolean()) return WrongType(key, "true or false"), fallback;
    return f->get<bool>();
}

std::string JsonReader::String(std::string_view key, std::string fallback) const {
    const auto* f = Field(key);
    if (!f) return fallback;
    if (!f->is_string()) return WrongType(key, "a string"), fallback;
    return f->get<std::string>();
}

// Entries that are not numbers are reported and left out, so the result can be shorter than the
// JSON list and later values move up: [1, "a", 3] gives {1, 3} and an error at key[1]. Callers
// that need a fixed length must check it.
std::vector<float> JsonReader::FloatList(std::string_view key, FloatRange range) const {
    std::vector<float> out;
    const auto* f = Field(key);
    if (!f) return Missing(key), out;
    if (!f->is_array()) return WrongType(key, "a list of numbers"), out;
    for (size_t i = 0; i < f->size(); ++i) {
        const auto& v = (*f)[i];
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (!v.is_number()) {
            FieldError(at, "must be a number");
            continue;
        }
        out.push_back(CheckedFloat(v, at, range));
    }
    return out;
}

std::vector<std::string> JsonReader::StringList(std::string_view key, bool required) const {
    std::vector<std::string> out;
    const auto* f = Field(key);
    if (!f) {
        if (required) Missing(key);
        return out;
    }
    if (!f->is_array()) return WrongType(key, "a list of strings"), out;
    for (size_t i = 0; i < f->size(); ++i) {
        const auto& v = (*f)[i];
        if (!v.is_string()) {
            FieldError(std::string(key) + "[" + std::to_string(i) + "]", "must be a string");
            continue;
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

// An empty result has already been reported, so callers can simply return.
std::optional<JsonReader> JsonReader::Object(std::string_view key) const {
    const auto* f = Field(key);
    if (!f) return Missing(key), std::nullopt;
    if (!f->is_object()) return WrongType(key, "an object"), std::nullopt;
    return JsonReader(*f, _file, FieldPath(key), *_errors);
}

std::optional<JsonReader> JsonReader::OptionalObject(std::string_view key) const {
    const auto* f = Field(key);
    if (!f) return std::nullopt;
    if (!f->is_object()) return WrongType(key, "an object"), std::nullopt;
    return JsonReader(*f, _file, FieldPath(key), *_errors);
}

void JsonReader::ForEach(std::string_view key, const std::function<void(const JsonReader&, int)>& visit,
                         bool required) const {
    const auto* f = Field(key);
    if (!f) {
        if (required) Missing(key);
        return;
    }
    if (!f->is_array()) return WrongType(key, "a list");
    for (size_t i = 0; i < f->size(); ++i) {
        const auto& element = (*f)[i];
        std::string path = FieldPath(key) + "[" + std::to_string(i) + "]";
        if (element.is_object()) {
            auto id = element.find("id");
            // Quoted because the id is free text from the file; a control character or great
            // length in it would spoil the error line.
            if (id != element.end() && id->is_string())
                path += " " + DataText::Quote(id->get_ref<const std::string&>());
        }
        // The element's type is not checked, so `visit` has to test it before reading fields.
        visit(JsonReader(element, _file, path, *_errors), static_cast<int>(i));
    }
}

void JsonReader::ForEachMember(std::string_view key,
                               const std::function<void(const JsonReader&, const std::string&)>& visit,
                               bool required) const {
    const auto* f = Field(key);
    if (!f) {
        if (required) Missing(key);
        return;
    }
    if (!f->is_object()) return WrongType(key, "an object");
    // nlohmann::json keeps object members sorted by key, so the visits follow that order and not
    // the order in the file. `visit` gets the raw key; only the path uses the shortened or quoted
    // form.
    for (auto it = f->begin(); it != f->end(); ++it)
        visit(JsonReader(it.value(), _file, FieldPath(key) + "." + DataText::PathKey(it.key()), *_errors),
              it.key());
}

void JsonReader::ExpectOnly(std::initializer_list<std::string_view> allowed) const {
    if (!_node->is_object()) {
        Error("must be an object");
        return;
    }
    for (auto it = _node->begin(); it != _node->end(); ++it) {
        // Reported at the object's path and not at the field's, as the unknown name already stands
        // in the message.
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            _errors->Add(_file, _path, "unknown field " + DataText::Quote(it.key()));
    }
}

}  // namespace Game
