/*
 * Turns attacks.json into AttackDescriptor entries of an AttackDatabase. LoadAttacks parses the
 * file and passes its top level to ReadAttacks, which builds a descriptor per entry and adds it
 * once its id registers. Problems collect in the shared DataErrors, so out can already hold
 * entries when the result is false.
 */
#include "Game/Backend/Data/LoadAttacks.h"

#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game {

bool LoadAttacks(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                 AttackDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "attacks.json");
    auto json = JsonReader::ParseFile(dataDir / "attacks.json", label, errors);
    return json && ReadAttacks(JsonReader(*json, label, "", errors), out);
}

bool ReadAttacks(const JsonReader& root, AttackDatabase& out) {
    DataErrors& errors = root.Errors();
    // The list may hold errors from earlier files, so success means no growth: 3 before and 3
    // after gives true.
    const int before = errors.Count();
    root.ExpectOnly({"projectiles"});
    DataFields::IdRegistry ids("projectile kind");
    root.ForEach("projectiles", [&](const JsonReader& entry, int) {
        if (!entry.IsObject()) return entry.Error("must be an object");
        entry.ExpectOnly({"id", "projectileTemplate", "projectileLifetime", "projectileAmount", "shootDelay", "poolAmount"});
        const std::string id = entry.String("id");
        AttackDescriptor attack(id);
        attack.SetProjectileTemplate(entry.String("projectileTemplate"));
        // The fallback is what the new descriptor already holds, which keeps the defaults in
        // AttackDescriptor.
        attack.SetProjectileLifetime(
            entry.Float("projectileLifetime", attack.ProjectileLifetime(), DataFields::POSITIVE));
        attack.SetProjectileAmount(
            entry.Int("projectileAmount", attack.ProjectileAmount(), DataFields::COUNT));
        attack.SetShootDelay(DataFields::NonNegativeFloat(entry, "shootDelay", attack.ShootDelay()));
        attack.SetPoolAmount(entry.Int("poolAmount", attack.PoolAmount(), DataFields::POOL));
        if (ids.Register(entry, id)) out.Add(std::move(attack));
    });
    return errors.Count() == before;
}

}  // namespace Game
