/*
 * Builds the enemy types from enemies.json and checks their links to other data in two stages.
 * ReadEnemies resolves projectile kinds against an AttackDatabase, which must be filled first, and
 * checks particle and sound names. Death effects are stored only as ids, and
 * CheckEnemyDeathEffects compares them with the hit effects once both databases are loaded. An
 * entry with bad values can still be added to out, so the returned bool decides whether the data
 * is usable.
 */
#include "Game/Backend/Data/LoadEnemies.h"

#include <optional>

#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Gameplay/Vfx/VFXType.h"
#include "Game/Backend/SFX/SoundType.h"

namespace Game {

namespace {

// Shown in the message for an unknown kind; it has to be kept in step with ParseAttackKind by
// hand.
constexpr std::string_view ATTACK_KINDS = "DashAndAttack, ProjectileAttack";

std::optional<EnemyAttackKind> ParseAttackKind(std::string_view name) {
    if (name == "DashAndAttack") return EnemyAttackKind::DashAndAttack;
    if (name == "ProjectileAttack") return EnemyAttackKind::ProjectileAttack;
    return std::nullopt;
}

// Reads kind first, since it decides which other fields are allowed: minShootDelay is accepted for
// ProjectileAttack but reported as unexpected for DashAndAttack. An empty result means the attack
// cannot be used and the caller leaves it out.
std::optional<EnemyAttackSettings> ReadAttack(const JsonReader& entry, const AttackDatabase& attacks) {
    // The comma records the error, then yields nullopt as the returned value.
    if (!entry.IsObject()) return entry.Error("must be an object"), std::nullopt;
    auto kind = DataFields::Enum(entry, "kind", &ParseAttackKind, ATTACK_KINDS);
    if (!kind) return std::nullopt;
    EnemyAttackSettings attack;
    attack.kind = *kind;
    if (*kind == EnemyAttackKind::DashAndAttack) {
        entry.ExpectOnly({"kind", "killWallJumpPower", "explosionThresholdToDealDmg"});
        attack.killWallJumpPower = DataFields::NonNegativeFloat(entry, "killWallJumpPower", attack.killWallJumpPower);
        attack.explosionThresholdToDealDmg =
            DataFields::NonNegativeFloat(entry, "explosionThresholdToDealDmg", attack.explosionThresholdToDealDmg);
        return attack;
    }
    entry.ExpectOnly({"kind", "attackDescriptor", "minShootDelay", "maxShootDelay"});
    attack.minShootDelay = DataFields::NonNegativeFloat(entry, "minShootDelay", attack.minShootDelay);
    attack.maxShootDelay = DataFields::NonNegativeFloat(entry, "maxShootDelay", attack.maxShootDelay);
    if (!DataFields::StringField(entry, "attackDescriptor", attack.attackDescriptor)) return std::nullopt;
    // Only the id is kept in attack; the lookup just proves that it exists.
    if (!attacks.FindById(attack.attackDescriptor)) {
        entry.FieldError("attackDescriptor",
                         "unknown projectile kind " + DataText::Quote(attack.attackDescriptor));
        return std::nullopt;
    }
    return attack;
}

// Checked by name only; the scene layer maps them to particles and clips.
void CheckName(const JsonReader& entry, std::string_view key, bool known, const std::string& name,
               std::string_view what) {
    if (!known) entry.FieldError(key, "unknown " + std::string(what) + " " + DataText::Quote(name));
}

}  // namespace

bool LoadEnemies(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                 const AttackDatabase& attacks, EnemyDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "enemies.json");
    auto json = JsonReader::ParseFile(dataDir / "enemies.json", label, errors);
    return json && ReadEnemies(JsonReader(*json, label, "", errors), attacks, out);
}

bool ReadEnemies(const JsonReader& root, const AttackDatabase& attacks, EnemyDatabase& out) {
    DataErrors& errors = root.Errors();
    const int before = errors.Count();
    root.ExpectOnly({"enemies"});
    DataFields::IdRegistry ids("enemy");
    root.ForEach("enemies", [&](const JsonReader& entry, int) {
        if (!entry.IsObject()) return entry.Error("must be an object");
        entry.ExpectOnly({"id", "nameKey", "template", "maxHp", "hitForce", "coinReward", "maxHealthPercentageUpgrade",
                          "hitForcePercentageUpgrade", "wavesToUpgrade", "poolAmount", "attacks", "deathEffects",
                          "deathVfx", "deathSound"});
        const std::string id = entry.String("id");
        // Read in order: the messages come out in the order of the fields.
        const int maxHp = entry.Int("maxHp", IntRange{1, DataFields::MAX_AMOUNT});
        // maxHp and hitForce have no fallback, while coinReward and the upgrade fields do.
        const int hitForce = entry.Int("hitForce", DataFields::SIGNED_AMOUNT);
        const int coinReward = entry.Int("coinReward", 0, DataFields::AMOUNT);
        const float healthUpgrade = entry.Float("maxHealthPercentageUpgrade", 1.0f, DataFields::PERCENT);
        const float forceUpgrade = entry.Float("hitForcePercentageUpgrade", 1.0f, DataFields::PERCENT);
        const int wavesToUpgrade = entry.Int("wavesToUpgrade", 10, IntRange{0, DataFields::MAX_WAVES});
        // Passing the reads straight to the constructor would lose that order, as C++ leaves the
        // evaluation order of arguments open.
        EnemyDescriptor enemy(id, maxHp, hitForce, coinReward, healthUpgrade, forceUpgrade, wavesToUpgrade);
        enemy.SetNameKey(entry.String("nameKey"));
        enemy.SetTemplate(entry.String("template"));
        enemy.SetPoolAmount(entry.Int("poolAmount", enemy.PoolAmount(), DataFields::POOL));

        std::vector<EnemyAttackSettings> enemyAttacks;
        entry.ForEach("attacks", [&](const JsonReader& a, int) {
            // An attack that could not be read is skipped, so the enemy goes on with the others
            // and its remaining fields are still checked.
            if (auto attack = ReadAttack(a, attacks)) enemyAttacks.push_back(*attack);
        }, /*required=*/false);
        enemy.SetAttacks(std::move(enemyAttacks));
        enemy.SetDeathEffects(entry.StringList("deathEffects", /*required=*/false));
        // Kept so that CheckEnemyDeathEffects can point at the entry later, when the reader is no
        // longer at hand.
        enemy.SetDataPath(entry.Path());

        // The default name goes through the same check, so it has to be one ParseVfxType knows.
        const std::string vfx = entry.String("deathVfx", enemy.DeathVfx());
        CheckName(entry, "deathVfx", ParseVfxType(vfx).has_value(), vfx, "particle");
        enemy.SetDeathVfx(vfx);
        const std::string sound = entry.String("deathSound", enemy.DeathSound());
        CheckName(entry, "deathSound", ParseSoundType(sound).has_value(), sound, "sound");
        enemy.SetDeathSound(sound);

        if (ids.Register(entry, id)) out.Add(std::move(enemy));
    });
    return errors.Count() == before;
}

// Needs the labelDir given to LoadEnemies, so that messages name the file the same way. Positions
// are rebuilt from the stored path: path P and the second id give P.deathEffects[1].
bool CheckEnemyDeathEffects(const EnemyDatabase& enemies, const HitEffectDatabase& hitEffects,
                            const std::string& labelDir, DataErrors& errors) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "enemies.json");
    for (const auto& enemy : enemies.Enemies()) {
        const auto& ids = enemy->DeathEffects();
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string at = enemy->DataPath() + ".deathEffects[" + std::to_string(i) + "]";
            const HitEffectDescriptor* effect = hitEffects.FindById(ids[i]);
            if (!effect) {
                errors.Add(label, at, "unknown hit effect " + DataText::Quote(ids[i]));
                continue;
            }
            // A death has no ball to supply parameters, so an effect that reads even one is
            // refused; only the first key is named, giving one message per listed effect.
            const auto keys = effect->ParameterKeys();
            if (!keys.empty())
                errors.Add(label, at,
                           "hit effect " + DataText::Quote(ids[i]) + " reads " +
                               DataText::Quote(keys.front()) + ", which a death effect never gets");
        }
    }
    return errors.Count() == before;
}

}  // namespace Game
