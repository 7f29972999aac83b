/*
 * Overlays the player settings from JSON on the values already in the PlayerConfig. Each section
 * reader takes the current field as fallback, so the caller must pass a config filled with
 * defaults, and a key missing from the file leaves its field as it was. Range checks run on the
 * resulting value, whether it came from the file or the default. Problems are added to the shared
 * DataErrors while reading goes on, and LoadPlayer compares the error count before and after to
 * decide its result.
 */
#include "Game/Backend/Data/LoadPlayer.h"

#include <fmt/format.h>

#include "Game/Backend/Data/ColorField.h"
#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {
namespace {

// Reports a value of 0 or below but still returns it, so the config may hold it when the load
// fails. The negated comparison also catches NaN, for which `value <= 0` would be false.
float Positive(const JsonReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    if (!(value > 0.0f)) reader.FieldError(key, "must be above 0");
    return value;
}

// Reads a curve as a whole or not at all: the first bad point returns the fallback, never a
// half-read list. An empty list is an error, while a missing key is not.
std::vector<Engine::Vector2> Curve(const JsonReader& r, std::string_view key, std::vector<Engine::Vector2> fallback) {
    if (!r.Has(key)) return fallback;
    const auto& node = r.Node()[std::string(key)];
    if (!node.is_array() || node.empty()) {
        r.FieldError(key, "must be a list of [x, value] points");
        return fallback;
    }
    std::vector<Engine::Vector2> points;
    for (size_t i = 0; i < node.size(); ++i) {
        const auto& p = node[i];
        // Names the failing point in the error path, such as "directionCurve[2]" for the third
        // one.
        const std::string at = fmt::format("{}[{}]", key, i);
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            r.FieldError(at, "must be a list of 2 numbers");
            return fallback;
        }
        const Engine::Vector2 point{p[0].get<float>(), p[1].get<float>()};
        // x must rise strictly. In [[0, 0], [1, 2], [1, 3]] the third point fails, since 1 is not
        // above 1. The first point has no predecessor to be compared with.
        if (!points.empty() && !(point.x > points.back().x)) {
            r.FieldError(at, "x must rise from point to point");
            return fallback;
        }
        points.push_back(point);
    }
    return points;
}

// Reads the avatar section. Checks that span two fields come after both are read and may therefore
// pair a value from the file with a default.
void ReadAvatar(const JsonReader& r, AvatarConfig& out) {
    r.ExpectOnly({"rotationSpeed", "minimalAngle", "leftMargin", "rightMargin", "downMargin", "showOverHpBar",
                  "directionCurve", "radius", "height", "mass", "bodyColor", "headColor", "gunColor", "shieldColor",
                  "shieldRadius"});
    out.rotationSpeed = Positive(r, "rotationSpeed", out.rotationSpeed);
    out.minimalAngle = r.Float("minimalAngle", out.minimalAngle);
    // 180 itself is accepted, 0 is not.
    if (!(out.minimalAngle > 0.0f && out.minimalAngle <= 180.0f)) r.FieldError("minimalAngle", "must be above 0 and at most 180");
    out.leftMargin = r.Float("leftMargin", out.leftMargin);
    out.rightMargin = r.Float("rightMargin", out.rightMargin);
    // Setting only leftMargin can trigger this too, if it reaches the default rightMargin; the
    // error is still placed on rightMargin.
    if (!(out.leftMargin < out.rightMargin)) r.FieldError("rightMargin", "must be above leftMargin");
    out.downMargin = r.Float("downMargin", out.downMargin);
    out.showOverHpBar = r.Bool("showOverHpBar", out.showOverHpBar);
    out.directionCurve = Curve(r, "directionCurve", out.directionCurve);
    out.radius = Positive(r, "radius", out.radius);
    out.height = Positive(r, "height", out.height);
    // A radius of 0.5 needs a height of 1 or more; exactly 1 passes.
    if (!(out.height >= 2.0f * out.radius)) r.FieldError("height", "must be at least twice the radius");
    out.mass = Positive(r, "mass", out.mass);
    out.bodyColor = DataFields::ColorField(r, "bodyColor", out.bodyColor);
    out.headColor = DataFields::ColorField(r, "headColor", out.headColor);
    out.gunColor = DataFields::ColorField(r, "gunColor", out.gunColor);
    out.shieldColor = DataFields::ColorField(r, "shieldColor", out.shieldColor);
    out.shieldRadius = Positive(r, "shieldRadius", out.shieldRadius);
    // Equal radii are rejected as well, unlike the height check, which accepts its limit.
    if (!(out.shieldRadius > out.radius)) r.FieldError("shieldRadius", "must be above the avatar's radius");
}

void ReadControl(const JsonReader& r, ControlConfig& out) {
    r.ExpectOnly({"defaultControlType", "dragSensitivity"});
    out.defaultControlType = DataFields::Enum(r, "defaultControlType", &ParseControlType,
                                              "Joystick, Touch, Drag, DragCrosshair", out.defaultControlType);
    out.dragSensitivity = Positive(r, "dragSensitivity", out.dragSensitivity);
}

void ReadGun(const JsonReader& r, GunConfig& out) {
    r.ExpectOnly({"bulletSpeed", "shootingDelay", "muzzleHeight", "muzzleForward", "colliderRadius"});
    out.bulletSpeed = Positive(r, "bulletSpeed", out.bulletSpeed);
    out.shootingDelay = Positive(r, "shootingDelay", out.shootingDelay);
    out.muzzleHeight = Positive(r, "muzzleHeight", out.muzzleHeight);
    // Zero is allowed here, while the other gun values must be above it.
    out.muzzleForward = DataFields::NonNegativeFloat(r, "muzzleForward", out.muzzleForward);
    out.colliderRadius = Positive(r, "colliderRadius", out.colliderRadius);
}

void ReadBalls(const JsonReader& r, BallLookConfig& out) {
    r.ExpectOnly({"radius", "trailTime", "trailWidth", "ghostTriggerRadius"});
    out.radius = Positive(r, "radius", out.radius);
    // Trail time and width may be 0; both radii may not.
    out.trailTime = DataFields::NonNegativeFloat(r, "trailTime", out.trailTime);
    out.trailWidth = DataFields::NonNegativeFloat(r, "trailWidth", out.trailWidth);
    out.ghostTriggerRadius = Positive(r, "ghostTriggerRadius", out.ghostTriggerRadius);
}

// An optional [x, y] pair.
Engine::Vector2 Pair(const JsonReader& reader, std::string_view key, Engine::Vector2 fallback) {
    if (!reader.Has(key)) return fallback;
    const auto& node = reader.Node()[std::string(key)];
    // The size is tested before the elements, so node[0] and node[1] are read only when they
    // exist.
    if (!node.is_array() || node.size() != 2 || !node[0].is_number() || !node[1].is_number()) {
        reader.FieldError(key, "must be a list of 2 numbers");
        return fallback;
    }
    return {node[0].get<float>(), node[1].get<float>()};
}

void ReadModeMenu(const JsonReader& r, ModeMenuConfig& out) {
    r.ExpectOnly({"anchor", "position", "toggleSize", "optionSize", "fontSize"});
    out.anchor = Pair(r, "anchor", out.anchor);
    // Both edges count as inside: [0, 1] passes, [1.2, 0.5] fails. The position below has no such
    // limit.
    if (!(out.anchor.x >= 0.0f && out.anchor.x <= 1.0f && out.anchor.y >= 0.0f && out.anchor.y <= 1.0f))
        r.FieldError("anchor", "must lie between 0 and 1");
    out.position = Pair(r, "position", out.position);
    out.toggleSize = Positive(r, "toggleSize", out.toggleSize);
    out.optionSize = Pair(r, "optionSize", out.optionSize);
    if (!(out.optionSize.x > 0.0f && out.optionSize.y > 0.0f)) r.FieldError("optionSize", "must be above 0");
    out.fontSize = Positive(r, "fontSize", out.fontSize);
}

}  // namespace

bool LoadPlayer(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                PlayerConfig& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "player.json");
    auto json = JsonReader::ParseFile(dataDir / "player.json", label, errors);
    // Nothing has been written to `out` at this point, so it keeps the caller's values.
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"avatar", "control", "gun", "balls", "modeMenu", "impactDelay"});
    // Each section is optional. One that is absent is skipped, and its part of the config keeps
    // what it held.
    if (auto r = root.Object("avatar")) ReadAvatar(*r, out.avatar);
    if (auto r = root.Object("control")) ReadControl(*r, out.control);
    if (auto r = root.Object("gun")) ReadGun(*r, out.gun);
    if (auto r = root.Object("balls")) ReadBalls(*r, out.balls);
    if (auto r = root.Object("modeMenu")) ReadModeMenu(*r, out.modeMenu);
    // Sits at the top level of the JSON, not in a section, hence the read through root.
    out.impactDelay = DataFields::NonNegativeFloat(root, "impactDelay", out.impactDelay);
    // A muzzle inside its own collider's reach of the floor would park balls on the ground.
    if (out.gun.muzzleHeight < out.balls.radius)
        root.FieldError("gun.muzzleHeight", "must be at least the balls' radius");
    return errors.Count() == before;
}

}  // namespace Game
