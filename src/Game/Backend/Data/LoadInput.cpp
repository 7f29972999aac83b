/*
 * Loads the control settings from input.json: joysticks, touch marker, crosshair and trajectory
 * preview. Current values in `out` serve as fallbacks for nearly all fields and are overwritten in
 * place, so a false result may leave a partly updated config. Beyond single ranges, some checks
 * compare fields with each other, such as a dead zone with the size of its stick. Those run after
 * both values have been read, so the order of the reads matters.
 */
#include "Game/Backend/Data/LoadInput.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/SceneLayers.h"

namespace Game {
namespace {

// The share of the floating base's width the knob may travel (the widget's own rule).
constexpr float FLOATING_REACH = 0.3f;

float Positive(const JsonReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    if (!(value > 0.0f)) reader.FieldError(key, "must be above 0");
    return value;
}

// Accepts 0 and 1 themselves. A value outside is reported but returned unclamped.
float Share(const JsonReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    if (!(value >= 0.0f && value <= 1.0f)) reader.FieldError(key, "must be between 0 and 1");
    return value;
}

// An optional [x, y] pair.
Engine::Vector2 Pair(const JsonReader& reader, std::string_view key, Engine::Vector2 fallback) {
    // Must come before the lookup below, which expects the key to exist.
    if (!reader.Has(key)) return fallback;
    const auto& node = reader.Node()[std::string(key)];
    if (!node.is_array() || node.size() != 2 || !node[0].is_number() || !node[1].is_number()) {
        reader.FieldError(key, "must be a list of 2 numbers");
        return fallback;
    }
    return {node[0].get<float>(), node[1].get<float>()};
}

// A malformed pair has already been reported by Pair and comes back as the fallback, so the range
// test then looks at the fallback and adds nothing if that lies within 0 to 1.
Engine::Vector2 SharePair(const JsonReader& reader, std::string_view key, Engine::Vector2 fallback) {
    const Engine::Vector2 value = Pair(reader, key, fallback);
    if (!(value.x >= 0.0f && value.x <= 1.0f && value.y >= 0.0f && value.y <= 1.0f))
        reader.FieldError(key, "must lie between 0 and 1");
    return value;
}

// A dead zone as wide as the knob's reach would swallow every deflection.
void CheckDeadZone(const JsonReader& reader, float deadZone, float reach) {
    // FieldError's result is returned only to leave early: a negative dead zone needs no
    // comparison with the reach.
    if (deadZone < 0.0f) return reader.FieldError("deadZone", "must be 0 or more");
    // A reach of 0 or less comes from a bad size that Positive has already reported, so no second
    // message is added. Equality fails too, because the dead zone must be strictly smaller.
    if (reach > 0.0f && !(deadZone < reach))
        reader.FieldError("deadZone", fmt::format("must be below the knob's reach ({:g})", reach));
}

void ReadMove(const JsonReader& r, MoveJoystickConfig& out) {
    r.ExpectOnly({"areaAnchorMin", "areaAnchorMax", "restPosition", "baseSize", "knobSize", "deadZone",
                  "outputSubdivision", "idleOpacity", "keyboard"});
    out.areaAnchorMin = SharePair(r, "areaAnchorMin", out.areaAnchorMin);
    out.areaAnchorMax = SharePair(r, "areaAnchorMax", out.areaAnchorMax);
    // Compared strictly on both axes, so an area without width or height is rejected: a minimum of
    // (0, 0) with a maximum of (0.5, 0) fails on y.
    if (!(out.areaAnchorMin.x < out.areaAnchorMax.x && out.areaAnchorMin.y < out.areaAnchorMax.y))
        r.FieldError("areaAnchorMax", "must lie above and right of areaAnchorMin");
    out.restPosition = Pair(r, "restPosition", out.restPosition);
    out.baseSize = Positive(r, "baseSize", out.baseSize);
    out.knobSize = Positive(r, "knobSize", out.knobSize);
    out.deadZone = r.Float("deadZone", out.deadZone);
    // Needs baseSize to be read already. A base of 200 gives a reach of about 60, so a dead zone
    // of 50 passes and 70 is reported.
    CheckDeadZone(r, out.deadZone, FLOATING_REACH * out.baseSize);
    out.outputSubdivision = Positive(r, "outputSubdivision", out.outputSubdivision);
    out.idleOpacity = Share(r, "idleOpacity", out.idleOpacity);
    out.keyboard = r.Bool("keyboard", out.keyboard);
}

void ReadAim(const JsonReader& r, AimJoystickConfig& out) {
    r.ExpectOnly({"anchor", "position", "size", "knobSize", "deadZone"});
    out.anchor = SharePair(r, "anchor", out.anchor);
    out.position = Pair(r, "position", out.position);
    out.size = Positive(r, "size", out.size);
    out.knobSize = Positive(r, "knobSize", out.knobSize);
    out.deadZone = r.Float("deadZone", out.deadZone);
    // This stick's reach is half its size, not the floating share: with a size of 100 the dead
    // zone must be below 50.
    CheckDeadZone(r, out.deadZone, 0.5f * out.size);
}

void ReadTouch(const JsonReader& r, TouchConfig& out) {
    r.ExpectOnly({"markerSize"});
    out.markerSize = Positive(r, "markerSize", out.markerSize);
}

void ReadCrossHair(const JsonReader& r, CrossHairConfig& out) {
    r.ExpectOnly({"size", "sensitivity", "sensitivityY", "screenLimitX", "screenLimitTopY", "screenLimitBottomY"});
    out.size = Positive(r, "size", out.size);
    out.sensitivity = Positive(r, "sensitivity", out.sensitivity);
    out.sensitivityY = Positive(r, "sensitivityY", out.sensitivityY);
    // The three limits are checked one by one as shares from 0 to 1 and are not compared with each
    // other.
    out.screenLimitX = Share(r, "screenLimitX", out.screenLimitX);
    out.screenLimitTopY = Share(r, "screenLimitTopY", out.screenLimitTopY);
    out.screenLimitBottomY = Share(r, "screenLimitBottomY", out.screenLimitBottomY);
}

void ReadTrajectory(const JsonReader& r, TrajectoryConfig& out) {
    r.ExpectOnly({"maxDots", "dotSpacing", "maxDistance", "bounceDistance", "dotSize", "layers"});
    out.maxDots = r.Int("maxDots", out.maxDots);
    // The fallback is checked as well, so the config passed in needs a usable count when the file
    // gives none.
    if (out.maxDots < 1) r.FieldError("maxDots", "must be 1 or more");
    out.dotSpacing = r.Float("dotSpacing", out.dotSpacing);
    // The view repairs a spacing this small at run time; in the data it is a mistake.
    if (!(out.dotSpacing > 0.01f)) r.FieldError("dotSpacing", "must be above 0.01");
    out.maxDistance = Positive(r, "maxDistance", out.maxDistance);
    out.bounceDistance = DataFields::NonNegativeFloat(r, "bounceDistance", out.bounceDistance);
    out.dotSize = Positive(r, "dotSize", out.dotSize);
    // Takes no fallback, unlike the fields above: the list in `out` is replaced by whatever
    // StringList returns.
    out.layers = r.StringList("layers");
    // Only a real array gets this message; a value of another type is not described as an empty
    // list.
    if (r.Has("layers") && r.Node()["layers"].is_array() && out.layers.empty())
        r.FieldError("layers", "must name at least one layer");
    std::string allowed;
    // Joins the names with ", " for the error text; the separator is left out while the string is
    // still empty, so the list does not start with one.
    for (std::string_view name : SceneLayers::NAMES) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    for (size_t i = 0; i < out.layers.size(); ++i) {
        const auto& names = SceneLayers::NAMES;
        // The match is exact, including case. The index in the message counts from 0, so a wrong
        // second name is reported as layers[1].
        if (std::find(names.begin(), names.end(), out.layers[i]) == names.end())
            r.FieldError(fmt::format("layers[{}]", i), "\"" + out.layers[i] + "\" is not one of " + allowed);
    }
}

}  // namespace

bool LoadInput(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               InputConfig& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "input.json");
    auto json = JsonReader::ParseFile(dataDir / "input.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"moveJoystick", "aimJoystick", "touch", "crossHair", "trajectory"});
    // Sections are independent: an error in one does not stop the others from being read.
    if (auto r = root.Object("moveJoystick")) ReadMove(*r, out.moveJoystick);
    if (auto r = root.Object("aimJoystick")) ReadAim(*r, out.aimJoystick);
    if (auto r = root.Object("touch")) ReadTouch(*r, out.touch);
    if (auto r = root.Object("crossHair")) ReadCrossHair(*r, out.crossHair);
    if (auto r = root.Object("trajectory")) ReadTrajectory(*r, out.trajectory);
    // True only if this call added no error; what `errors` held before does not matter.
    return errors.Count() == before;
}

}  // namespace Game
