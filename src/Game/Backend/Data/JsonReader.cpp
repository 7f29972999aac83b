#include "Game/Backend/Data/JsonReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Game {

std::optional<nlohmann::json> JsonReader::ParseFile(const std::filesystem::path& path, const std::string& label,
                                                    DataErrors& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.Add(label, "", "cannot be read");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json parsed = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (parsed.is_discarded()) {
        // Parse again with exceptions enabled only to learn where it broke.
        std::string where = "not valid JSON";
        try {
            nlohmann::json probe = nlohmann::json::parse(buffer.str());
            (void)probe;
        } catch (const nlohmann::json::parse_error& e) {
            where = "not valid JSON (byte " + std::to_string(e.byte) + ")";
        }
        errors.Add(label, "", where);
        return std::nullopt;
    }
    return parsed;
}

std::string JsonReader::FieldPath(std::string_view key) const {
    if (_path.empty()) return std::string(key);
    return _path + "." + std::string(key);
}

void JsonReader::Error(std::string_view message) const { _errors->Add(_file, _path, message); }

void JsonReader::FieldError(std::string_view key, std::string_view message) const {
    _errors->Add(_file, FieldPath(key), message);
}

void JsonReader::Missing(std::string_view key) const { _errors->Add(_file, _path, "missing field \"" + std::string(key) + "\""); }

void JsonReader::WrongType(std::string_view key, std::string_view expected) const {
    FieldError(key, "must be " + std::string(expected));
}

bool JsonReader::Has(std::string_view key) const { return _node->is_object() && _node->contains(key); }

const nlohmann::json* JsonReader::Field(std::string_view key) const {
    if (!_node->is_object()) return nullptr;
    auto it = _node->find(key);
    return it == _node->end() ? nullptr : &*it;
}

int JsonReader::Int(std::string_view key) const {
    const auto* f = Field(key);
    if (!f) return Missing(key), 0;
    if (!f->is_number_integer()) return WrongType(key, "an integer"), 0;
    return f->get<int>();
}

float JsonReader::Float(std::string_view key) const {
    const auto* f = Field(key);
    if (!f) return Missing(key), 0.0f;
    if (!f->is_number()) return WrongType(key, "a number"), 0.0f;
    return f->get<float>();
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

int JsonReader::Int(std::string_view key, int fallback) const {
    const auto* f = Field(key);
    if (!f) return fallback;
    if (!f->is_number_integer()) return WrongType(key, "an integer"), fallback;
    return f->get<int>();
}

float JsonReader::Float(std::string_view key, float fallback) const {
    const auto* f = Field(key);
    if (!f) return fallback;
    if (!f->is_number()) return WrongType(key, "a number"), fallback;
    return f->get<float>();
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

std::vector<float> JsonReader::FloatList(std::string_view key) const {
    std::vector<float> out;
    const auto* f = Field(key);
    if (!f) return Missing(key), out;
    if (!f->is_array()) return WrongType(key, "a list of numbers"), out;
    for (size_t i = 0; i < f->size(); ++i) {
        const auto& v = (*f)[i];
        if (!v.is_number()) {
            FieldError(std::string(key) + "[" + std::to_string(i) + "]", "must be a number");
            continue;
        }
        out.push_back(v.get<float>());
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
            if (id != element.end() && id->is_string()) path += " \"" + id->get<std::string>() + "\"";
        }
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
    for (auto it = f->begin(); it != f->end(); ++it)
        visit(JsonReader(it.value(), _file, FieldPath(key) + "." + it.key(), *_errors), it.key());
}

void JsonReader::ExpectOnly(std::initializer_list<std::string_view> allowed) const {
    if (!_node->is_object()) {
        Error("must be an object");
        return;
    }
    for (auto it = _node->begin(); it != _node->end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            _errors->Add(_file, _path, "unknown field \"" + it.key() + "\"");
    }
}

}  // namespace Game
