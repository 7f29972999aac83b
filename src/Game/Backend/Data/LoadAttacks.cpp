#include "Game/Backend/Data/LoadAttacks.h"

#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game {

bool LoadAttacks(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                 AttackDatabase& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "attacks.json");
    auto json = JsonReader::ParseFile(dataDir / "attacks.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"projectiles"});
    DataFields::IdRegistry ids("projectile kind");
    root.ForEach("projectiles", [&](const JsonReader& entry, int) {
        if (!entry.IsObject()) return entry.Error("must be an object");
        entry.ExpectOnly({"id", "projectileTemplate", "projectileLifetime", "projectileAmount", "shootDelay", "poolAmount"});
        const std::string id = entry.String("id");
        AttackDescriptor attack(id);
        attack.SetProjectileTemplate(entry.String("projectileTemplate"));
        attack.SetProjectileLifetime(entry.Float("projectileLifetime", attack.ProjectileLifetime()));
        if (attack.ProjectileLifetime() <= 0.0f) entry.FieldError("projectileLifetime", "must be above 0");
        attack.SetProjectileAmount(entry.Int("projectileAmount", attack.ProjectileAmount()));
        attack.SetShootDelay(DataFields::NonNegativeFloat(entry, "shootDelay", attack.ShootDelay()));
        attack.SetPoolAmount(entry.Int("poolAmount", attack.PoolAmount()));
        if (attack.PoolAmount() < 1) entry.FieldError("poolAmount", "must be 1 or more");
        if (ids.Register(entry, id)) out.Add(std::move(attack));
    });
    return errors.Count() == before;
}

}  // namespace Game
