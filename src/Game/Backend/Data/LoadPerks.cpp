/*
 * Turns the perk list of the JSON into PerkDescriptors and then ties the loaded balls to them.
 * LoadPerks parses the file and hands its root to ReadPerks, which reads one entry at a time:
 * parameters first, since the description's placeholders and the effect are checked against them,
 * then the unlock position and the effect. Ids are resolved against databases that must already be
 * filled. Once all entries are in, LinkBalls walks the balls and writes into them. Problems
 * collect in one shared DataErrors, and success means its count did not grow.
 */
#include "Game/Backend/Data/LoadPerks.h"

#include <algorithm>
#include <set>

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectDescriptor.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Global/Config/Perks/AddBallEffect.h"
#include "Game/Global/Config/Perks/AddStatisticEffect.h"
#include "Game/Global/Config/Perks/AddStatusEffect.h"
#include "Game/Global/Config/Perks/ReplaceBallEffect.h"

namespace Game {

namespace {

constexpr int LEVELS = PerksData::MAX_PERK_UPGRADE_LEVEL;

// Reads name and values of each parameter. An entry with a reported problem is still kept, so that
// the placeholder and effect checks find its name and add no follow-up errors.
std::vector<PerkParameters> ReadParameters(const JsonReader& perk) {
    std::vector<PerkParameters> parameters;
    std::set<std::string> names;
    perk.ForEach("parameters", [&](const JsonReader& parameter, int index) {
        parameter.ExpectOnly({"name", "values"});
        const std::string name = parameter.String("name");
        const std::vector<float> values = parameter.FloatList("values");
        const bool valuesOk = parameter.Has("values") && parameter.Node()["values"].is_array();
        // The number of values is judged only if the list read back is as long as the JSON array.
        // Where the two lengths differ, a complaint about the count would not match what the file
        // holds.
        if (valuesOk && static_cast<int>(values.size()) != LEVELS &&
            static_cast<int>(parameter.Node()["values"].size()) == static_cast<int>(values.size()))
            perk.Error("parameters[" + std::to_string(index) + "].values has " + std::to_string(values.size()) + " values, " +
                       std::to_string(LEVELS) + " needed (levels 0-" + std::to_string(LEVELS - 1) + ")");
        // insert().second is false when the name was already in the set. Empty names are left out,
        // so two nameless parameters are not reported as duplicates of each other.
        if (!name.empty() && !names.insert(name).second)
            parameter.FieldError("name", "duplicate parameter name " + DataText::Quote(name));
        parameters.emplace_back(name, values);
    }, false);
    return parameters;
}

bool HasParameter(const std::vector<PerkParameters>& parameters, std::string_view name) {
    return std::any_of(parameters.begin(), parameters.end(), [&](const PerkParameters& p) { return p.ParameterName() == name; });
}

// Every "{Name}" of the text must name a parameter; otherwise the braces would show in the game.
void CheckPlaceholders(const JsonReader& perk, const std::string& text, const std::vector<PerkParameters>& parameters) {
    // In "Deals {Damage} now" open is 6 and close 13, so the name is the 6 characters from index
    // 7, "Damage", and the search resumes at 14. An opening brace without a closing one ends the
    // scan.
    size_t open = 0;
    while ((open = text.find('{', open)) != std::string::npos) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string name = text.substr(open + 1, close - open - 1);
        if (!HasParameter(parameters, name))
            perk.FieldError("description",
                            "placeholder " + DataText::Quote("{" + name + "}") + " matches no parameter");
        open = close + 1;
    }
}

// A ball a perk adds or introduces must name that perk as its related perk.
const BallDescriptor* PerkBall(const JsonReader& effect, std::string_view key, const BallDatabase& balls,
                               const std::string& perkId) {
    const std::string id = effect.String(key);
    // An absent key or one that isn't a string stops here, so that no "unknown ball" message is
    // built from a value that is no id.
    if (!effect.Has(key) || !effect.Node()[std::string(key)].is_string()) return nullptr;
    const BallDescriptor* ball = balls.FindById(id);
    if (!ball) {
        effect.FieldError(key, "unknown ball " + DataText::Quote(id));
        return nullptr;
    }
    if (ball->RelatedPerkId().empty())
        effect.FieldError(key, "ball " + DataText::Quote(id) + " names no related perk; it must name " +
                                   DataText::Quote(perkId));
    else if (ball->RelatedPerkId() != perkId)
        effect.FieldError(key, "ball " + DataText::Quote(id) + " names " +
                                   DataText::Quote(ball->RelatedPerkId()) + " as its related perk, not " +
                                   DataText::Quote(perkId));
    // The ball is returned even when its related perk was just reported as wrong. The effect can
    // then still be built and the perk registered, which spares LinkBalls from calling that perk
    // unknown.
    return ball;
}

// Looks a ball up by id without asking which perk it belongs to. ReplaceBall uses it for the ball
// being replaced, which may have no related perk or another one.
const BallDescriptor* AnyBall(const JsonReader& effect, std::string_view key, const BallDatabase& balls) {
    const std::string id = effect.String(key);
    if (!effect.Has(key) || !effect.Node()[std::string(key)].is_string()) return nullptr;
    const BallDescriptor* ball = balls.FindById(id);
    if (!ball) effect.FieldError(key, "unknown ball " + DataText::Quote(id));
    return ball;
}

// Builds the effect that "kind" selects, or returns null when the object, its kind or an id it
// names can't be resolved. ReadPerks drops a perk whose effect is null. The parameters must have
// been read before, as AddStatistic looks for one among them.
std::unique_ptr<BasePerkEffectDescriptor> ReadEffect(const JsonReader& perk, const std::string& perkId,
                                                     const std::vector<PerkParameters>& parameters,
                                                     const StatusDatabase& statuses, const StatisticDatabase& statistics,
                                                     const BallDatabase& balls) {
    auto effect = perk.Object("effect");
    if (!effect) return nullptr;
    const std::string kind = effect->String("kind");
    if (kind == "AddBall") {
        effect->ExpectOnly({"kind", "ball"});
        const BallDescriptor* ball = PerkBall(*effect, "ball", balls, perkId);
        return ball ? std::make_unique<AddBallEffect>(*ball) : nullptr;
    }
    if (kind == "ReplaceBall") {
        effect->ExpectOnly({"kind", "defaultBall", "newBall"});
        const BallDescriptor* oldBall = AnyBall(*effect, "defaultBall", balls);
        const BallDescriptor* newBall = PerkBall(*effect, "newBall", balls, perkId);
        // Both balls are looked up before either is tested, so two bad ids are reported in one
        // run.
        return oldBall && newBall ? std::make_unique<ReplaceBallEffect>(*oldBall, *newBall) : nullptr;
    }
    if (kind == "AddStatistic") {
        effect->ExpectOnly({"kind", "statistic"});
        const std::string id = effect->String("statistic");
        if (!effect->Has("statistic") || !effect->Node()["statistic"].is_string()) return nullptr;
        const StatisticDescriptor* statistic = statistics.FindById(id);
        if (!statistic) {
            effect->FieldError("statistic", "unknown statistic " + DataText::Quote(id));
            return nullptr;
        }
        // A missing "Value" makes the load fail through the error count, yet the effect is still
        // returned, so the perk stays findable for the balls that name it.
        if (!HasParameter(parameters, "Value")) perk.Error("an AddStatistic perk needs a \"Value\" parameter");
        return std::make_unique<AddStatisticEffect>(*statistic);
    }
    if (kind == "AddStatus") {
        effect->ExpectOnly({"kind", "status"});
        const std::string id = effect->String("status");
        if (!effect->Has("status") || !effect->Node()["status"].is_string()) return nullptr;
        const StatusDescriptor* status = statuses.FindById(id);
        if (!status) {
            effect->FieldError("status", "unknown status " + DataText::Quote(id));
            return nullptr;
        }
        return std::make_unique<AddStatusEffect>(*status);
    }
    // Only a kind that is present and a string is called unknown here; other cases have no text
    // worth quoting.
    if (effect->Has("kind") && effect->Node()["kind"].is_string())
        effect->FieldError(
            "kind", DataText::Quote(kind) + " is not one of AddBall, ReplaceBall, AddStatistic, AddStatus");
    return nullptr;
}

// Checks the unlock position against the biomes. With levelsPerBiome {10, 8}, biome 1 level 7
// passes, biome 1 level 8 fails, and biome 2 does not exist. Call it only when both indices were
// read without an error: a negative biome would pass the first test and index outside the vector.
void CheckUnlock(const JsonReader& perk, const UnlockRequirementsData& unlock, const std::vector<int>& levelsPerBiome) {
    if (levelsPerBiome.empty()) return;
    const int biome = unlock.BiomeIndex();
    if (biome >= static_cast<int>(levelsPerBiome.size())) {
        perk.FieldError("unlock.biome", "biome " + std::to_string(biome) + " does not exist (" +
                                            std::to_string(levelsPerBiome.size()) + " biomes)");
        // Without this return the lookup below would read past the end of the vector.
        return;
    }
    const int levels = levelsPerBiome[static_cast<size_t>(biome)];
    if (unlock.BiomeLevelIndex() >= levels)
        perk.FieldError("unlock.level", "level " + std::to_string(unlock.BiomeLevelIndex()) + " does not exist (biome " +
                                            std::to_string(biome) + " has levels 0 to " + std::to_string(levels - 1) + ")");
}

// Compares addresses, not ids, so the effect has to refer to the very object the ball database
// holds; a copy would not match. For ReplaceBall only the new ball counts, not the one it
// replaces.
bool BringsBall(const PerkDescriptor& perk, const BallDescriptor& ball) {
    if (const auto* add = dynamic_cast<const AddBallEffect*>(perk.Effect())) return &add->NewBall() == &ball;
    if (const auto* replace = dynamic_cast<const ReplaceBallEffect*>(perk.Effect())) return &replace->NewBall() == &ball;
    return false;
}

// Links each ball to its perk and checks that the perk offers every parameter its effects read.
void LinkBalls(const std::string& ballsLabel, DataErrors& errors, BallDatabase& balls, const PerkDatabase& perks) {
    for (const auto& ball : balls.Balls()) {
        // Stays null for a ball without a related perk, which selects the "flatDamage" rule
        // further down.
        const PerkDescriptor* perk = nullptr;
        if (!ball->RelatedPerkId().empty()) {
            perk = perks.FindById(ball->RelatedPerkId());
            if (!perk) {
                errors.Add(ballsLabel, ball->Source() + ".relatedPerk",
                           "unknown perk " + DataText::Quote(ball->RelatedPerkId()));
                // The hit effects are skipped because there is no parameter list to compare with.
                // Going on with a null perk would judge the ball as one without a perk and give
                // misleading messages.
                continue;
            }
            // The perk remains owned by the perk database; the ball is handed a bare pointer.
            ball->SetRelatedPerk(perk);
            if (!BringsBall(*perk, *ball))
                errors.Add(ballsLabel, ball->Source() + ".relatedPerk",
                           "perk " + DataText::Quote(perk->Id()) +
                               " neither adds nor introduces this ball, so it never enters the gun");
        }
        for (size_t i = 0; i < ball->HitEffects().size(); ++i) {
            const HitEffectDescriptor& effect = *ball->HitEffects()[i];
            for (const std::string& key : effect.ParameterKeys()) {
                // With a perk, even "flatDamage" must be among its parameters. If the perk offers
                // only "Value", an effect reading "flatDamage" is reported.
                const bool offered = perk ? HasParameter(perk->PerkParameters(), key) : key == "flatDamage";
                if (offered) continue;
                const std::string who =
                    perk ? "its perk " + DataText::Quote(perk->Id()) + " has no such parameter"
                         : "a ball without a related perk offers only \"flatDamage\"";
                errors.Add(ballsLabel, ball->Source() + ".hitEffects[" + std::to_string(i) + "]",
                           DataText::Quote(effect.Id()) + " reads " + DataText::Quote(key) + ", but " + who);
            }
        }
    }
}

}  // namespace

// Returns false without calling ReadPerks if the file can't be parsed; the balls then stay
// unlinked.
bool LoadPerks(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               const StatusDatabase& statuses, const StatisticDatabase& statistics, BallDatabase& balls,
               const std::vector<int>& levelsPerBiome, PerkDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "perks.json");
    auto json = JsonReader::ParseFile(dataDir / "perks.json", label, errors);
    return json && ReadPerks(JsonReader(*json, label, "", errors), labelDir, statuses, statistics, balls,
                             levelsPerBiome, out);
}

bool ReadPerks(const JsonReader& root, const std::string& labelDir, const StatusDatabase& statuses,
               const StatisticDatabase& statistics, BallDatabase& balls,
               const std::vector<int>& levelsPerBiome, PerkDatabase& out) {
    DataErrors& errors = root.Errors();
    // Errors left by files loaded earlier are already in this count, so they don't make this file
    // fail.
    const int before = errors.Count();
    root.ExpectOnly({"perks"});
    DataFields::IdRegistry ids("perk");
    root.ForEach("perks", [&](const JsonReader& entry, int) {
        entry.ExpectOnly({"id", "name", "description", "icon", "type", "unlock", "parameters", "effect"});
        PerkDescriptor::Fields fields;
        fields.id = entry.String("id");
        fields.perkName = entry.String("name");
        fields.description = entry.String("description");
        fields.icon = entry.String("icon", "");
        auto type = DataFields::Enum(entry, "type", &ParsePerkType, "Passive, Ball");
        fields.perkParameters = ReadParameters(entry);
        CheckPlaceholders(entry, fields.description, fields.perkParameters);
        // Without an "unlock" object the requirements keep the default of Fields.
        if (auto unlock = entry.Object("unlock")) {
            unlock->ExpectOnly({"biome", "level"});
            const int unlockBefore = errors.Count();
            const int biome = unlock->Int("biome", DataFields::INDEX);
            const int level = unlock->Int("level", DataFields::INDEX);
            fields.unlockRequirements = UnlockRequirementsData(biome, level);
            // The position is compared with the biomes only if reading it added no error, which
            // keeps a bad index away from CheckUnlock.
            if (errors.Count() == unlockBefore) CheckUnlock(entry, fields.unlockRequirements, levelsPerBiome);
        }
        fields.effect = ReadEffect(entry, fields.id, fields.perkParameters, statuses, statistics, balls);
        // Register comes first in the condition, so the id is registered even when type or effect
        // is bad. Had it come later, short-circuiting would skip it, and a repeated id could go
        // unnoticed.
        if (!ids.Register(entry, fields.id) || !type || !fields.effect) return;
        fields.perkType = *type;
        // A perk whose errors left id, type and effect usable is added too, so `out` can hold
        // perks although the result is false.
        out.Add(std::make_unique<PerkDescriptor>(std::move(fields)));
    });
    // Must follow the whole list, because a ball may name any perk in it. A perk dropped above is
    // unknown here, so its balls are reported as well.
    LinkBalls(DataFields::Label(labelDir, "balls.json"), errors, balls, out);
    return errors.Count() == before;
}

}  // namespace Game
