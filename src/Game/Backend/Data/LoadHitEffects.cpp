/*
 * Turns the entries of hit_effects.json into descriptor objects and adds them to the database one
 * at a time. Each entry's kind is parsed first, because it decides which fields are allowed and
 * which descriptor ReadEffect builds. Effects that apply a status are resolved against the status
 * database, so that must be loaded beforehand. Bad entries are reported and reading goes on; since
 * good ones are added immediately, a false result can leave some effects in `out`.
 */
#include "Game/Backend/Data/LoadHitEffects.h"

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/AddStatusHitEffectDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageWithFriendlyFireEffectDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/FlatDamageEffectDescriptor.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/LaserEffectDescriptor.h"

namespace Game {

namespace {

// Only text describing the accepted names: the parser passed beside it decides what is valid. A
// new kind needs the parser, this list, the switch in ReadEffect and the field list for unknown
// kinds to change together.
constexpr std::string_view KINDS = "FlatDamage, AoeDamage, AoeDamageWithFriendlyFire, Laser, AddStatus";
constexpr std::string_view VFX =
    "none, tankExplosion, enemyBulletExplosion, lightningBallEffect, laserBallHorizontalEffect, laserBallVerticalEffect, "
    "kamikazeExplosion, bulletShield, laserHitEffect";

VFXType Vfx(const JsonReader& entry, std::string_view key) {
    return DataFields::Enum(entry, key, &ParseVfxType, VFX, VFXType::none);
}

float PositiveFloat(const JsonReader& entry, std::string_view key, float fallback) {
    return entry.Float(key, fallback, DataFields::POSITIVE);
}

// Shared by both area kinds, so their common fields keep the same names, limits and defaults.
AoeDamageEffectDescriptor::Fields Area(const JsonReader& entry) {
    AoeDamageEffectDescriptor::Fields area;
    area.canDealDamageToMainTarget = entry.Bool("canDealDamageToMainTarget", false);
    area.radiance = PositiveFloat(entry, "radiance", area.radiance);
    area.vfxType = Vfx(entry, "vfx");
    return area;
}

// An absent key gives an empty list without a report from here. Each entry is checked separately,
// so one bad direction does not hide mistakes in the next.
std::vector<Engine::Vector3> Directions(const JsonReader& entry) {
    std::vector<Engine::Vector3> directions;
    if (!entry.Has("directions")) return directions;
    const auto& list = entry.Node()["directions"];
    if (!list.is_array()) {
        entry.FieldError("directions", "must be a list of [x, y, z] directions");
        return directions;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& d = list[i];
        const std::string at = "directions[" + std::to_string(i) + "]";
        if (!d.is_array() || d.size() != 3 || !d[0].is_number() || !d[1].is_number() || !d[2].is_number()) {
            entry.FieldError(at, "must be three numbers [x, y, z]");
            continue;
        }
        // Components are converted with their own path, such as directions[1][2] for the last
        // number of the second entry, so a message points at the exact value.
        const Engine::Vector3 v(entry.CheckedFloat(d[0], at + "[0]", {}),
                                entry.CheckedFloat(d[1], at + "[1]", {}),
                                entry.CheckedFloat(d[2], at + "[2]", {}));
        // A zero vector has no direction to follow. It is still added after the report, and the
        // error makes the load as a whole return false.
        if (v == Engine::Vector3(0.0f)) entry.FieldError(at, "must not be the zero vector");
        directions.push_back(v);
    }
    return directions;
}

// Returns null when no effect can be built, and the caller then skips the entry. Each kind lists
// its own allowed fields, so `width` is accepted on a Laser but not on FlatDamage.
std::unique_ptr<HitEffectDescriptor> ReadEffect(const JsonReader& entry, EHitEffectKind kind, const std::string& id,
                                                const StatusDatabase& statuses) {
    switch (kind) {
        case EHitEffectKind::FlatDamage:
            entry.ExpectOnly({"id", "kind"});
            return std::make_unique<FlatDamageEffectDescriptor>(id);
        case EHitEffectKind::AoeDamage:
            entry.ExpectOnly({"id", "kind", "canDealDamageToMainTarget", "radiance", "vfx"});
            return std::make_unique<AoeDamageEffectDescriptor>(id, Area(entry));
        case EHitEffectKind::AoeDamageWithFriendlyFire: {
            entry.ExpectOnly({"id", "kind", "canDealDamageToMainTarget", "radiance", "vfx", "damageMultiplier",
                              "canDealDamageToPlayer"});
            AoeDamageWithFriendlyFireEffectDescriptor::FriendlyFireFields fire;
            fire.damageMultiplier = entry.Float("damageMultiplier", fire.damageMultiplier);
            fire.canDealDamageToPlayer = entry.Bool("canDealDamageToPlayer", false);
            return std::make_unique<AoeDamageWithFriendlyFireEffectDescriptor>(id, Area(entry), fire);
        }
        case EHitEffectKind::Laser: {
            entry.ExpectOnly({"id", "kind", "canDealDamageToMainTarget", "width", "directions", "vfxMain", "vfxHit"});
            LaserEffectDescriptor::Fields laser;
            laser.canDealDamageToMainTarget = entry.Bool("canDealDamageToMainTarget", false);
            laser.width = PositiveFloat(entry, "width", laser.width);
            laser.directions = Directions(entry);
            laser.vfxMainEffect = Vfx(entry, "vfxMain");
            laser.vfxHitEffect = Vfx(entry, "vfxHit");
            return std::make_unique<LaserEffectDescriptor>(id, std::move(laser));
        }
        case EHitEffectKind::AddStatus: {
            entry.ExpectOnly({"id", "kind", "status"});
            const std::string statusId = entry.String("status");
            // Stops here when the status is absent or not a string, so that the lookup below does
            // not add a misleading "unknown status" message for it.
            if (!entry.Has("status") || !entry.Node()["status"].is_string()) return nullptr;
            const StatusDescriptor* status = statuses.FindById(statusId);
            if (!status) {
                entry.FieldError("status", "unknown status " + DataText::Quote(statusId));
                return nullptr;
            }
            return std::make_unique<AddStatusHitEffectDescriptor>(id, *status);
        }
    }
    // Reached only if `kind` holds a value that none of the cases handles.
    return nullptr;
}

}  // namespace

bool LoadHitEffects(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    const StatusDatabase& statuses, HitEffectDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "hit_effects.json");
    auto json = JsonReader::ParseFile(dataDir / "hit_effects.json", label, errors);
    return json && ReadHitEffects(JsonReader(*json, label, "", errors), statuses, out);
}

bool ReadHitEffects(const JsonReader& root, const StatusDatabase& statuses, HitEffectDatabase& out) {
    DataErrors& errors = root.Errors();
    const int before = errors.Count();
    root.ExpectOnly({"effects"});
    // Lives for one call, so ids are compared within this file's entries and not with effects
    // already in `out`.
    DataFields::IdRegistry ids("hit effect");
    root.ForEach("effects", [&](const JsonReader& entry, int) {
        if (!entry.IsObject()) return entry.Error("must be an object");
        const std::string id = entry.String("id");
        auto kind = DataFields::Enum(entry, "kind", &ParseHitEffectKind, KINDS);
        // Without a kind the proper field list is unknown, so the entry is checked against the
        // fields of all kinds together. A field that no kind uses is still found, while a valid
        // one such as `radiance` is not blamed for the bad kind.
        if (!kind) {
            entry.ExpectOnly({"id", "kind", "canDealDamageToMainTarget", "radiance", "vfx", "damageMultiplier",
                              "canDealDamageToPlayer", "width", "directions", "vfxMain", "vfxHit", "status"});
            return;
        }
        auto effect = ReadEffect(entry, *kind, id, statuses);
        // Register stands first in the condition so that the id is recorded even when the effect
        // could not be built; a later entry with the same id is then still compared with it.
        // Swapping the operands would skip that.
        if (!ids.Register(entry, id) || !effect) return;
        out.Add(std::move(effect));
    });
    return errors.Count() == before;
}

}  // namespace Game
