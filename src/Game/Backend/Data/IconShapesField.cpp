/*
 * Turns the "icons" part of designer JSON into lists of drawable shapes, keyed by id. IconShapes
 * walks the members and builds one IconShape for each object in a member's list, starting from the
 * struct's defaults and replacing what the JSON gives; Pair does this for two-number fields.
 * Faults go to the reader's error list while reading carries on, so a caller has to look at the
 * errors before relying on the map.
 */
#include "Game/Backend/Data/IconShapesField.h"

#include <optional>

#include "Game/Backend/Data/ColourVectorField.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game::DataFields {

namespace {

// For sizes: 0 is refused, 2 still passes.
constexpr FloatRange FRACTION{0.0f, 2.0f, true};
constexpr FloatRange ICON_OFFSET{-1.0f, 1.0f};
constexpr FloatRange ANGLE{-360.0f, 360.0f};

std::optional<IconShape::Kind> ParseKind(std::string_view name) {
    if (name == "rectangle") return IconShape::Kind::Rectangle;
    if (name == "rounded") return IconShape::Kind::RoundedRectangle;
    if (name == "circle") return IconShape::Kind::Circle;
    if (name == "ring") return IconShape::Kind::Ring;
    return std::nullopt;
}

}  // namespace

void Pair(const JsonReader& reader, std::string_view key, FloatRange range, Engine::Vector2& out) {
    if (!reader.Has(key)) return;
    const std::vector<float> values = reader.FloatList(key, range);
    // Counted on the JSON itself, because FloatList drops entries that are not numbers: [1, "a"]
    // has two entries and draws only the type error, while [1, 2, 3] is reported here.
    if (reader.Node()[std::string(key)].is_array() && reader.Node()[std::string(key)].size() != 2) {
        reader.FieldError(key, "needs 2 numbers");
        return;
    }
    if (values.size() == 2) out = {values[0], values[1]};
}

void IconShapes(const JsonReader& root, std::map<std::string, std::vector<IconShape>>& out) {
    root.ForEachMember(
        "icons",
        [&out](const JsonReader& icon, const std::string& id) {
            // Made before the checks, so an id with a faulty value still gets a list, which may
            // stay empty.
            std::vector<IconShape>& shapes = out[id];
            if (!icon.IsArray()) {
                icon.Error("must be a list of shapes");
                return;
            }
            if (icon.Node().empty()) icon.Error("needs at least one shape");
            for (std::size_t i = 0; i < icon.Node().size(); ++i) {
                // The index is the one in the JSON, even after a skipped entry: icons.heart[2] for
                // the third shape when `root` has an empty path.
                JsonReader shape(icon.Node()[i], icon.File(), icon.Path() + "[" + std::to_string(i) + "]", icon.Errors());
                if (!shape.IsObject()) {
                    shape.Error("must be an object");
                    continue;
                }
                shape.ExpectOnly({"shape", "colour", "position", "size", "angle", "radius", "thickness"});
                IconShape s;
                if (auto kind = Enum<IconShape::Kind>(shape, "shape", &ParseKind,
                                                      "\"rectangle\", \"rounded\", \"circle\", \"ring\""))
                    s.kind = *kind;
                Colour(shape, "colour", s.colour);
                Pair(shape, "position", ICON_OFFSET, s.position);
                Pair(shape, "size", FRACTION, s.size);
                s.angle = shape.Float("angle", s.angle, ANGLE);
                s.radius = shape.Float("radius", s.radius, {0.0f, 1.0f});
                s.thickness = shape.Float("thickness", s.thickness, {0.0f, 1.0f, true});
                shapes.push_back(s);
            }
        },
        false);
}

}  // namespace Game::DataFields
