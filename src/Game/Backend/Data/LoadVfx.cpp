/*
 * Reads the particle pools, the beam and ring flashes and the frozen tint from JSON into the
 * effects database. Small field helpers check one value each, report a bad one and return
 * something usable, so reading continues and more errors can surface in one run. The pool list is
 * then checked for completeness: each pooled kind needs exactly one pool. Values are written
 * straight into the caller's database, which may therefore be partly filled when loading returns
 * false.
 */
#include "Game/Backend/Data/LoadVfx.h"

#include <array>

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

// Used only in the error message for a wrong type. It is kept by hand, so a kind added to the
// array below has to be added here too.
constexpr std::string_view KINDS =
    "tankExplosion, enemyBulletExplosion, lightningBallEffect, laserBallHorizontalEffect, laserBallVerticalEffect, "
    "kamikazeExplosion, bulletShield, laserHitEffect";
// Every kind an effect, a ball, an enemy or a projectile may ask for; none plays nothing.
constexpr std::array<VFXType, 8> POOLED_KINDS{
    VFXType::tankExplosion,   VFXType::enemyBulletExplosion, VFXType::lightningBallEffect,
    VFXType::laserBallHorizontalEffect, VFXType::laserBallVerticalEffect, VFXType::kamikazeExplosion,
    VFXType::bulletShield,    VFXType::laserHitEffect,
};

// Turns `none` into a failed parse, so it is reported like an unknown name. An unknown name is
// already empty, differs from `none` and passes through as empty.
std::optional<VFXType> ParsePooledKind(std::string_view name) {
    const auto type = ParseVfxType(name);
    if (type == VFXType::none) return std::nullopt;
    return type;
}

// An absent optional colour gives the fallback silently. A required one goes on to the string
// reader, and text that is not a colour is reported before the fallback is returned.
Engine::Color ReadColor(const JsonReader& reader, std::string_view key, Engine::Color fallback, bool required) {
    if (!required && !reader.Has(key)) return fallback;
    std::string text;
    if (!DataFields::StringField(reader, key, text)) return fallback;
    auto color = Engine::Color::FromHex(text);
    if (!color) {
        reader.FieldError(key, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        return fallback;
    }
    return *color;
}

int PoolAmount(const JsonReader& reader, int fallback) {
    const int value = reader.Int("poolAmount", fallback);
    // The bad amount is still returned and stored; the reported error is what makes LoadVfx return
    // false.
    if (value < 1) reader.FieldError("poolAmount", "must be 1 or more");
    return value;
}

// For values where zero makes no sense either. Like PoolAmount, it returns the value even after
// reporting it.
float Positive(const JsonReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    if (value <= 0.0f) reader.FieldError(key, "must be above 0");
    return value;
}

// An optional [first, second] pair of numbers of 0 or more; `ordered` asks first <= second.
void Pair(const JsonReader& reader, std::string_view key, float& first, float& second, bool ordered) {
    if (!reader.Has(key)) return;
    const std::vector<float> values = reader.FloatList(key);
    if (values.size() != 2) return reader.FieldError(key, "must be two numbers");
    if (values[0] < 0.0f || values[1] < 0.0f) return reader.FieldError(key, "must not be negative");
    // Speed and lifetime are minimum and maximum, so they need this order. Size runs from start to
    // end and may shrink: [0.5, 0.1] is fine for size but an error for speed.
    if (ordered && values[0] > values[1]) return reader.FieldError(key, "the first must not be above the second");
    first = values[0];
    second = values[1];
}

Engine::Vector3 Axis(const JsonReader& reader, Engine::Vector3 fallback) {
    if (!reader.Has("axis")) return fallback;
    const std::vector<float> v = reader.FloatList("axis");
    // The comma operator reports the error first and then yields the fallback as the return value.
    if (v.size() != 3) return reader.FieldError("axis", "must be three numbers [x, y, z]"), fallback;
    const Engine::Vector3 axis(v[0], v[1], v[2]);
    if (axis == Engine::Vector3(0.0f)) return reader.FieldError("axis", "must not be the zero vector"), fallback;
    return axis;
}

VfxBurstSettings ReadBurst(const JsonReader& entry) {
    VfxBurstSettings burst;
    burst.count = entry.Int("count");
    // The presence test keeps a missing count from being reported as too small as well.
    if (entry.Has("count") && burst.count < 1) entry.FieldError("count", "must be 1 or more");
    burst.color = ReadColor(entry, "color", burst.color, true);
    // Must follow the start colour: without an end colour the particle fades to its own colour at
    // zero alpha, so #FF0000 ends as fully transparent red.
    burst.endColor = ReadColor(entry, "endColor", burst.color.WithAlpha(0.0f), false);
    Pair(entry, "speed", burst.speedMin, burst.speedMax, true);
    Pair(entry, "size", burst.startSize, burst.endSize, false);
    Pair(entry, "lifetime", burst.lifetimeMin, burst.lifetimeMax, true);
    // Pair lets zero through, so [0, 2] passes there and is rejected here. Testing the minimum is
    // enough, because Pair only stores a pair whose maximum is not below it.
    if (burst.lifetimeMin <= 0.0f) entry.FieldError("lifetime", "must be above 0");
    burst.gravity = entry.Float("gravity", burst.gravity);
    burst.drag = DataFields::NonNegativeFloat(entry, "drag", burst.drag);
    burst.spread = entry.Float("spread", burst.spread);
    if (burst.spread < 0.0f || burst.spread > 180.0f) entry.FieldError("spread", "must be 0 to 180 degrees");
    burst.emitRadius = DataFields::NonNegativeFloat(entry, "emitRadius", burst.emitRadius);
    burst.axis = Axis(entry, burst.axis);
    burst.twoSided = entry.Bool("twoSided", burst.twoSided);
    return burst;
}

void ReadBeam(const JsonReader& root, VfxBeamSettings& beam) {
    auto reader = root.Object("beam");
    // Without a beam object the settings passed in stay as they are.
    if (!reader) return;
    reader->ExpectOnly({"poolAmount", "color", "length", "lifetime"});
    beam.poolAmount = PoolAmount(*reader, beam.poolAmount);
    beam.color = ReadColor(*reader, "color", beam.color, true);
    beam.length = Positive(*reader, "length", beam.length);
    beam.lifetime = Positive(*reader, "lifetime", beam.lifetime);
}

// Follows the same pattern as ReadBeam, with a thickness in place of the length.
void ReadRing(const JsonReader& root, VfxRingSettings& ring) {
    auto reader = root.Object("ring");
    if (!reader) return;
    reader->ExpectOnly({"poolAmount", "color", "thickness", "lifetime"});
    ring.poolAmount = PoolAmount(*reader, ring.poolAmount);
    ring.color = ReadColor(*reader, "color", ring.color, true);
    ring.thickness = Positive(*reader, "thickness", ring.thickness);
    ring.lifetime = Positive(*reader, "lifetime", ring.lifetime);
}

}  // namespace

bool LoadVfx(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors, VfxDatabase& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "vfx.json");
    auto json = JsonReader::ParseFile(dataDir / "vfx.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"pools", "beam", "ring", "frozenTint"});
    root.ForEach("pools", [&](const JsonReader& entry, int) {
        if (!entry.IsObject()) return entry.Error("must be an object");
        entry.ExpectOnly({"type", "poolAmount", "count", "color", "endColor", "speed", "size", "lifetime", "gravity",
                          "drag", "spread", "emitRadius", "axis", "twoSided"});
        VfxPoolDescriptor pool;
        const auto type = DataFields::Enum(entry, "type", &ParsePooledKind, KINDS);
        pool.poolAmount = PoolAmount(entry, pool.poolAmount);
        pool.burst = ReadBurst(entry);
        // Placed after the other fields were read, so a wrong type does not hide further mistakes
        // in the same entry.
        if (!type) return;
        // A second pool of a kind would never play: the scene uses the first one it finds.
        if (out.FindPool(*type)) return entry.FieldError("type", "a second pool for \"" + std::string(ToString(*type)) + "\"");
        pool.type = *type;
        // A pool with a bad burst value is still added, so its kind is not reported as missing
        // below on top of the real error.
        out.pools.push_back(pool);
    });
    // Skipped when "pools" is absent or not an array; otherwise that one mistake would bring eight
    // more messages, one per kind.
    if (root.Has("pools") && root.Node()["pools"].is_array()) {
        for (VFXType kind : POOLED_KINDS)
            if (!out.FindPool(kind)) root.FieldError("pools", "no pool for \"" + std::string(ToString(kind)) + "\"");
    }
    ReadBeam(root, out.beam);
    ReadRing(root, out.ring);
    out.frozenTint = ReadColor(root, "frozenTint", out.frozenTint, true);
    return errors.Count() == before;
}

}  // namespace Game
