/*
 * Reads enemy_scene.json into the caller's settings section by section, and records each bad value
 * in the shared error list so that one run can report many mistakes. The section readers pass a
 * field's current value as its fallback, so whatever `out` holds on entry acts as the defaults.
 * Values go straight into `out`, which means a false result can leave it partly updated. After the
 * fields, an optional pass compares the looks with the templates named by the enemies and attacks
 * in `run`, so that content has to be loaded before this call.
 */
#include "Game/Backend/Data/LoadEnemyScene.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Color.h"
#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {
namespace {

// Canvas units of a label's panel; the label's scale turns them into world units.
constexpr float MAX_PANEL = 2000.0f;

// The negated comparison also rejects NaN, which `value <= 0` would let through. A rejected value
// is still returned, so the error count, not the value, tells the caller that something went
// wrong.
float Positive(const JsonReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    if (!(value > 0.0f)) reader.FieldError(key, "must be above 0");
    return value;
}

// An absent key keeps the fallback without a report from here. Text that is present but does not
// parse as hex is reported and also yields the fallback, so the field stays usable for the checks
// that follow.
Engine::Vector4 Colour(const JsonReader& reader, std::string_view key, Engine::Vector4 fallback) {
    if (!reader.Has(key)) return fallback;
    std::string text;
    if (!DataFields::StringField(reader, key, text)) return fallback;
    auto color = Engine::Color::FromHex(text);
    if (!color) {
        reader.FieldError(key, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        return fallback;
    }
    return {color->r, color->g, color->b, color->a};
}

// Accepts exactly three numbers or nothing: [1, 2] and [1, 2, "x"] both report one error and keep
// the whole fallback, never a mix of old and new components.
Engine::Vector3 Triple(const JsonReader& reader, std::string_view key, Engine::Vector3 fallback) {
    if (!reader.Has(key)) return fallback;
    const auto& node = reader.Node()[std::string(key)];
    // The order of the tests matters: elements are indexed only once the node is known to be an
    // array of the right length.
    if (!node.is_array() || node.size() != 3 || !node[0].is_number() || !node[1].is_number() || !node[2].is_number()) {
        reader.FieldError(key, "must be a list of 3 numbers");
        return fallback;
    }
    return {node[0].get<float>(), node[1].get<float>(), node[2].get<float>()};
}

// A panel's width and height, each above 0 and at most MAX_PANEL.
Engine::Vector2 PanelSize(const JsonReader& reader, std::string_view key, Engine::Vector2 fallback) {
    if (!reader.Has(key)) return fallback;
    const auto& node = reader.Node()[std::string(key)];
    if (!node.is_array() || node.size() != 2 || !node[0].is_number() || !node[1].is_number()) {
        reader.FieldError(key, "must be a list of 2 numbers");
        return fallback;
    }
    const Engine::Vector2 size{node[0].get<float>(), node[1].get<float>()};
    // One bad side discards both: [300, 2500] fails because 2500 is over 2000, and the fallback
    // pair is returned. [2000, 2000] still passes.
    if (!(size.x > 0.0f && size.y > 0.0f && size.x <= MAX_PANEL && size.y <= MAX_PANEL)) {
        reader.FieldError(key, "each side must be above 0 and at most 2000");
        return fallback;
    }
    return size;
}

void ReadLanes(const JsonReader& r, EnemySceneSettings::Lanes& out) {
    r.ExpectOnly({"delayBetweenFirstWave", "delayBetweenWaves"});
    // Zero is allowed here, unlike for the delay between later waves.
    out.delayBetweenFirstWave = DataFields::NonNegativeFloat(r, "delayBetweenFirstWave", out.delayBetweenFirstWave);
    // A lane with no pause between waves would empty its whole column at once.
    out.delayBetweenWaves = Positive(r, "delayBetweenWaves", out.delayBetweenWaves);
}

void ReadLabel(const JsonReader& r, EnemySceneSettings::WaveLabel& out) {
    r.ExpectOnly({"offset", "stagger", "panelSize", "cornerRadius", "wordWrap", "fontSize", "scale", "tilt", "color", "panel"});
    out.offset = Triple(r, "offset", out.offset);
    out.stagger = Triple(r, "stagger", out.stagger);
    // Has to be read before cornerRadius, whose limit is computed from the panel size stored here.
    // If the size was rejected, the limit uses the fallback size.
    out.panelSize = PanelSize(r, "panelSize", out.panelSize);
    // This range is only the outer bound; the tighter limit below depends on the actual panel. For
    // a panel of 200 by 80, a radius of 40 passes (80 is not above 80) and 50 is reported (100 is
    // above 80).
    out.cornerRadius = r.Float("cornerRadius", out.cornerRadius, {0.0f, MAX_PANEL});
    // A radius past half the smaller side would fold the rounded corners into each other.
    if (2.0f * out.cornerRadius > std::min(out.panelSize.x, out.panelSize.y))
        r.FieldError("cornerRadius", "must be at most half the smaller side of panelSize");
    out.wordWrap = r.Bool("wordWrap", out.wordWrap);
    out.fontSize = Positive(r, "fontSize", out.fontSize);
    out.scale = Positive(r, "scale", out.scale);
    out.tilt = r.Float("tilt", out.tilt);
    // Both ends are allowed, so 0 and 90 pass. Written as a negation so that NaN fails too.
    if (!(out.tilt >= 0.0f && out.tilt <= 90.0f)) r.FieldError("tilt", "must be between 0 and 90");
    out.color = Colour(r, "color", out.color);
    out.panel = Colour(r, "panel", out.panel);
}

void ReadFlash(const JsonReader& r, EnemySceneSettings::HitFlash& out) {
    r.ExpectOnly({"duration", "color"});
    out.duration = Positive(r, "duration", out.duration);
    out.color = Colour(r, "color", out.color);
}

void ReadWobble(const JsonReader& r, EnemySceneSettings::Wobble& out) {
    r.ExpectOnly({"force", "speed"});
    out.force = Positive(r, "force", out.force);
    out.speed = Positive(r, "speed", out.speed);
}

void ReadEnemyLook(const JsonReader& r, EnemySceneSettings::EnemyLook& out) {
    r.ExpectOnly({"body", "accent", "size"});
    out.body = Colour(r, "body", out.body);
    out.accent = Colour(r, "accent", out.accent);
    out.size = Positive(r, "size", out.size);
}

void ReadProjectileLook(const JsonReader& r, EnemySceneSettings::ProjectileLook& out) {
    r.ExpectOnly({"color", "glow", "size", "trailTime"});
    out.color = Colour(r, "color", out.color);
    out.glow = Colour(r, "glow", out.glow);
    out.size = Positive(r, "size", out.size);
    out.trailTime = DataFields::NonNegativeFloat(r, "trailTime", out.trailTime);
}

}  // namespace

bool LoadEnemyScene(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    const RunContent* run, EnemySceneSettings& out) {
    // `errors` may already hold entries from other loads, so success is judged by whether the
    // count grew during this call.
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "enemy_scene.json");
    auto json = JsonReader::ParseFile(dataDir / "enemy_scene.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"lanes", "waveLabel", "hitFlash", "wobble", "projectileSpeed", "enemies", "projectiles"});
    // A section for which Object gives no reader is skipped, and its part of `out` keeps the
    // values it came in with.
    if (auto r = root.Object("lanes")) ReadLanes(*r, out.lanes);
    if (auto r = root.Object("waveLabel")) ReadLabel(*r, out.waveLabel);
    if (auto r = root.Object("hitFlash")) ReadFlash(*r, out.hitFlash);
    if (auto r = root.Object("wobble")) ReadWobble(*r, out.wobble);
    out.projectileSpeed = Positive(root, "projectileSpeed", out.projectileSpeed);
    // Indexing by name creates the look when it is new and otherwise reuses the existing one, so
    // looks already in `out` act as fallbacks and names absent from the file stay. A member that
    // is not an object is reported before the indexing and creates no entry.
    root.ForEachMember("enemies", [&](const JsonReader& look, const std::string& name) {
        if (!look.IsObject()) return look.Error("must be an object");
        ReadEnemyLook(look, out.enemyLooks[name]);
    });
    root.ForEachMember("projectiles", [&](const JsonReader& look, const std::string& name) {
        if (!look.IsObject()) return look.Error("must be an object");
        ReadProjectileLook(look, out.projectileLooks[name]);
    });

    // Every template the types name must have a look; one line per template, however many use it.
    if (!run) return errors.Count() == before;
    // From here on `run` is known to be non-null; without it the result rests on the field checks
    // alone.
    std::set<std::string> reported;
    for (const auto& enemy : run->enemies.Enemies()) {
        const std::string& name = enemy->Template();
        // The insert comes last on purpose: it runs only for a name that has no look, and its
        // `second` is true just the first time. Three enemies sharing one missing template
        // therefore give one line. The Has test avoids a line per template when the whole section
        // is absent.
        if (root.Has("enemies") && !out.FindEnemyLook(name) && reported.insert(name).second)
            errors.Add(label, "enemies", "no look for enemy template \"" + name + "\"");
    }
    for (const auto& attack : run->attacks.Attacks()) {
        const std::string& name = attack.ProjectileTemplate();
        if (root.Has("projectiles") && !out.FindProjectileLook(name) && reported.insert(name).second)
            errors.Add(label, "projectiles", "no look for projectile template \"" + name + "\"");
    }
    // Missing looks count as failures just like bad fields.
    return errors.Count() == before;
}

}  // namespace Game
