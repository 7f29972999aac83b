#include "Game/Backend/Data/DataFileParser.h"

#include <variant>
#include <vector>

#include "Game/Backend/Data/DataText.h"

namespace Game {

namespace {

using nlohmann::json;
using Segment = std::variant<std::string, std::size_t>;  // a field name or an element index

// Renders a path the way JsonReader writes it: "perks[3] \"fire_ball\".unlock", with the id of
// each element that already has one.
std::string RenderPath(const json& root, const std::vector<Segment>& segments) {
    std::string path;
    const json* node = &root;
    for (const Segment& segment : segments) {
        if (const auto* key = std::get_if<std::string>(&segment)) {
            if (!path.empty()) path += '.';
            path += DataText::PathKey(*key);
            const json* next = nullptr;
            if (node && node->is_object()) {
                auto it = node->find(*key);
                if (it != node->end()) next = &*it;
            }
            node = next;
            continue;
        }
        const std::size_t index = std::get<std::size_t>(segment);
        path += "[" + std::to_string(index) + "]";
        node = node && node->is_array() && index < node->size() ? &(*node)[index] : nullptr;
        if (node && node->is_object()) {
            auto id = node->find("id");
            if (id != node->end() && id->is_string())
                path += " " + DataText::Quote(id->get_ref<const std::string&>());
        }
    }
    return path;
}

// Builds the document like the library's own reader, and knows where in it each event happens.
class Builder : public nlohmann::json_sax<json> {
public:
    struct Problem {
        std::vector<Segment> at;
        std::string message;
    };

    bool null() override { return Value(nullptr); }
    bool boolean(bool v) override { return Value(v); }
    bool number_integer(number_integer_t v) override { return Value(v); }
    bool number_unsigned(number_unsigned_t v) override { return Value(v); }
    bool number_float(number_float_t v, const string_t&) override { return Value(v); }
    bool string(string_t& v) override { return Value(std::move(v)); }
    bool binary(binary_t& v) override { return Value(json::binary(std::move(v))); }

    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Frame& frame = _frames.back();
        frame.key = name;
        auto [it, added] = frame.node->get_ref<json::object_t&>().emplace(name, nullptr);
        if (!added) {
            _problems.push_back({Where(_frames.size() - 1), "duplicate field " + DataText::Quote(name)});
            it->second = nullptr;  // the last one is kept, as the library would
        }
        frame.slot = &it->second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& ex) override {
        // 406: a number the lexer read but a double cannot hold (1e309).
        if (ex.id == 406)
            _problems.push_back(
                {Where(_frames.size()), "number " + DataText::Quote(token) + " is too large"});
        else
            _problems.push_back({{}, "not valid JSON (byte " + std::to_string(position) + ")"});
        _failed = true;
        return false;
    }

    bool Failed() const { return _failed; }
    json& Root() { return _root; }
    const std::vector<Problem>& Problems() const { return _problems; }

private:
    struct Frame {
        json* node;
        std::string key;       // objects: the field being read
        json* slot = nullptr;  // objects: where its value goes
    };

    // The path of what is being read inside the first `depth` open containers.
    std::vector<Segment> Where(std::size_t depth) const {
        std::vector<Segment> at;
        for (std::size_t i = 0; i < depth; ++i) {
            const Frame& frame = _frames[i];
            if (frame.node->is_object()) {
                if (frame.slot) at.emplace_back(frame.key);
                continue;
            }
            // An array's open element is its last one when a container deeper is still open,
            // otherwise the one about to be added.
            const std::size_t size = frame.node->size();
            at.emplace_back(i + 1 < _frames.size() && size > 0 ? size - 1 : size);
        }
        return at;
    }

    json* Place(json&& value) {
        if (_frames.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Frame& frame = _frames.back();
        if (frame.node->is_array()) {
            frame.node->push_back(std::move(value));
            return &frame.node->back();
        }
        *frame.slot = std::move(value);
        return frame.slot;
    }

    bool Value(json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(json&& container) {
        if (static_cast<int>(_frames.size()) >= DataFileParser::MAX_DEPTH) {
            _problems.push_back(
                {Where(_frames.size()),
                 "nested deeper than " + std::to_string(DataFileParser::MAX_DEPTH) + " levels"});
            _failed = true;
            return false;
        }
        _frames.push_back({Place(std::move(container)), {}, nullptr});
        return true;
    }

    bool Close() {
        _frames.pop_back();
        return true;
    }

    json _root;
    std::vector<Frame> _frames;
    std::vector<Problem> _problems;
    bool _failed = false;
};

}  // namespace

std::optional<nlohmann::json> DataFileParser::Parse(std::string_view text, const std::string& label,
                                                    DataErrors& errors) {
    Builder builder;
    const bool ok =
        json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, /*strict=*/true,
                        /*ignore_comments=*/false);
    for (const auto& problem : builder.Problems())
        errors.Add(label, RenderPath(builder.Root(), problem.at), problem.message);
    if (!ok || builder.Failed()) return std::nullopt;
    return std::move(builder.Root());
}

}  // namespace Game
