/*
 * Tests Game::LoadPlayerContent, which reads six files that refer to each other by id: statuses,
 * statistics, experience, hit effects, balls and perks. BASE holds a small valid text for each,
 * and Load writes them all, swapping in the texts a test wants changed, then returns the error
 * lines. The parameterised cases replace one file at a time and compare the full list of lines,
 * including those that show up in other files because a reference no longer resolves. The
 * remaining tests cover linking, unlock ranges, an empty directory and the shipped data.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game/Backend/Data/LoadPlayerContent.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageEffectDescriptor.h"
#include "Game/Support/TempDir.h"

namespace {

// A small valid set of the player-side files; each case breaks one of them.
const std::map<std::string, std::string> BASE = {
    {"statuses.json", R"({"statuses": [
        {"id": "frozen", "type": "Frozen", "sound": "EnemyFreeze", "duration": 2},
        {"id": "shield", "type": "Shield", "duration": 3}]})"},
    {"statistics.json", R"({"statistics": [{"id": "speed", "statistic": "MovementSpeed"}]})"},
    {"experience.json", R"({"experiences": [10, 20]})"},
    {"hit_effects.json", R"({"effects": [
        {"id": "flat", "kind": "FlatDamage"},
        {"id": "blast", "kind": "AoeDamage", "radiance": 2, "vfx": "lightningBallEffect"},
        {"id": "freeze", "kind": "AddStatus", "status": "frozen"}]})"},
    {"balls.json", R"({"balls": [
        {"id": "default", "template": "ball_default", "hitEffects": ["flat"]},
        {"id": "blast_ball", "template": "ball_blast", "relatedPerk": "blast_ball", "hitEffects": ["flat", "blast"]}]})"},
    {"perks.json", R"({"perks": [
        {"id": "fast", "name": "Fast", "description": "+{Value}", "type": "Passive", "unlock": {"biome": 0, "level": 0},
         "parameters": [{"name": "Value", "values": [1, 2, 3, 4, 5]}], "effect": {"kind": "AddStatistic", "statistic": "speed"}},
        {"id": "blast_ball", "name": "Blast", "description": "{aoeDamage}", "type": "Ball", "unlock": {"biome": 0, "level": 1},
         "parameters": [{"name": "flatDamage", "values": [1, 2, 3, 4, 5]}, {"name": "aoeDamage", "values": [1, 2, 3, 4, 5]}],
         "effect": {"kind": "AddBall", "ball": "blast_ball"}}]})"},
};

// The keys of overrides are file names from BASE; a name that is not in BASE is never written, so
// a misspelt key silently leaves the valid set in place. With the default empty levelsPerBiome the
// upper bounds of unlock positions are not checked: blast_ball unlocks at level 1 and still loads
// without an error here.
std::vector<std::string> Load(const std::map<std::string, std::string>& overrides, Game::PlayerContent& content,
                              const std::vector<int>& levelsPerBiome = {}) {
    GameTest::TempDir dir;
    // Writes the whole set each time, since a file left out would add its own "is missing" line.
    // overrides is const, so count and at are used; operator[] could insert and does not compile
    // on a const map.
    for (const auto& [file, text] : BASE) dir.Write(file, overrides.count(file) ? overrides.at(file) : text);
    Game::DataErrors errors;
    const bool ok = Game::LoadPlayerContent(dir.Path(), "assets/data", errors, levelsPerBiome, content);
    // Ties the two results of the loader together for each test that uses this helper: true
    // exactly when no error was recorded. The check does not stop the function, so the lines still
    // reach the caller for comparison.
    EXPECT_EQ(ok, errors.Empty());
    return errors.Lines();
}

// Reads the links back after Load has returned and its directory object is gone, so the content
// has to stand without the files. It must outlive the pointers and references taken from it below.
TEST(PlayerDataLoaderTest, BaseSetLoadsCleanAndLinksPerksAndBalls) {
    Game::PlayerContent content;
    EXPECT_EQ(Load({}, content), std::vector<std::string>{});
    ASSERT_EQ(content.balls.Balls().size(), 2u);
    // The default ball is not marked by a field; it is the first entry of the list, so the order
    // in balls.json matters.
    EXPECT_EQ(content.balls.DefaultBall()->ID(), "default");
    EXPECT_FALSE(content.balls.DefaultBall()->HasRelatedPerk());
    const Game::BallDescriptor& blast = *content.balls.Balls()[1];
    ASSERT_TRUE(blast.HasRelatedPerk());
    // Compares pointers: the ball must lead to the very perk held in the perk database, not to an
    // equal copy.
    EXPECT_EQ(blast.RelatedPerk(), content.perks.FindById("blast_ball"));
    ASSERT_EQ(blast.HitEffects().size(), 2u);
    // Effects keep the order of the ball's hitEffects list, ["flat", "blast"], so index 1 is the
    // area effect. The cast gives null if the loader built another descriptor type, and the ASSERT
    // below stops the test before that null is used.
    const auto* area = dynamic_cast<const Game::AoeDamageEffectDescriptor*>(blast.HitEffects()[1]);
    ASSERT_NE(area, nullptr);
    EXPECT_FLOAT_EQ(area->Radiance(), 2.0f);
    // BASE sets no field for this, so the value false comes with the plain AoeDamage kind as
    // loaded.
    EXPECT_FALSE(area->CanDealDamageToMainTarget());
    EXPECT_EQ(area->VfxType(), Game::VFXType::lightningBallEffect);
    // The highest level equals the number of thresholds: [10, 20] gives 2.
    EXPECT_EQ(content.experience.MaxLevel(), 2);
    // The shield status names no sound, and the loader settles on None instead of reporting a
    // missing field.
    EXPECT_EQ(content.statuses.FindById("shield")->SoundType(), Game::SoundType::None);
    // Levels count from 0, so the five values 1 to 5 belong to levels 0 to 4 and Value(4) is the
    // last one.
    EXPECT_EQ(content.perks.FindById("fast")->PerkParameters()[0].Value(4), 5.0f);
    // Unlock positions are stored as written, counted from 0; level 1 in the file stays index 1.
    EXPECT_EQ(content.perks.FindById("blast_ball")->UnlockRequirements().BiomeLevelIndex(), 1);
}

// One row of the table: the file to replace, its new text and the lines the load must then report.
struct BadFileCase {
    // Becomes part of the test's name, so it must be unique in the suite and keep to characters
    // googletest accepts there; a space or a dash is not allowed.
    const char* name;
    const char* file;
    // A bare pointer, not a copy. The text must outlive the test run, which holds for string
    // literals and for the constants at namespace scope whose c_str() is passed.
    const char* text;
    // The order counts as well as the wording. Lines need not all name the replaced file: an
    // emptied balls.json also makes the perk that adds blast_ball report an unknown ball.
    std::vector<std::string> expected;
};

// Needs no set-up of its own; it exists to give TEST_P the parameter type.
class PlayerDataLoaderErrorTest : public ::testing::TestWithParam<BadFileCase> {};

// Replaces one file and takes the other five from BASE, so whatever is reported stems from the
// replaced text, directly or through references to it. To add a case, add a row to the table
// below; the body stays as it is.
TEST_P(PlayerDataLoaderErrorTest, ReportsEveryProblemOnItsOwnLine) {
    const BadFileCase& c = GetParam();
    Game::PlayerContent content;
    EXPECT_EQ(Load({{c.file, c.text}}, content), c.expected);
}

// The short list sits in the fourth entry behind three valid perks, so the expected perks[3]
// "fire_ball" shows that index and id both belong to the faulty entry and not to the first one. It
// has 4 values where levels 0 to 4 need 5.
const char* PERK_WITH_SHORT_VALUES = R"({"perks": [
    {"id": "fast", "name": "Fast", "description": "+{Value}", "type": "Passive", "unlock": {"biome": 0, "level": 0},
     "parameters": [{"name": "Value", "values": [1, 2, 3, 4, 5]}], "effect": {"kind": "AddStatistic", "statistic": "speed"}},
    {"id": "a", "name": "A", "description": "", "type": "Passive", "unlock": {"biome": 0, "level": 0},
     "parameters": [{"name": "Value", "values": [1, 2, 3, 4, 5]}], "effect": {"kind": "AddStatistic", "statistic": "speed"}},
    {"id": "b", "name": "B", "description": "", "type": "Passive", "unlock": {"biome": 0, "level": 0},
     "parameters": [{"name": "Value", "values": [1, 2, 3, 4, 5]}], "effect": {"kind": "AddStatistic", "statistic": "speed"}},
    {"id": "fire_ball", "name": "Fire", "description": "", "type": "Passive", "unlock": {"biome": 0, "level": 0},
     "parameters": [{"name": "Value", "values": [1, 2, 3, 4]}], "effect": {"kind": "AddStatistic", "statistic": "speed"}},
    {"id": "blast_ball", "name": "Blast", "description": "", "type": "Ball", "unlock": {"biome": 0, "level": 1},
     "parameters": [{"name": "flatDamage", "values": [1, 2, 3, 4, 5]}, {"name": "aoeDamage", "values": [1, 2, 3, 4, 5]}],
     "effect": {"kind": "AddBall", "ball": "blast_ball"}}]})";

// The base perks with one perk replaced by `perk` (the blast_ball perk is kept, balls.json needs it).
std::string PerksWith(const std::string& perk) {
    // The text is pasted in as it stands, so it may hold several entries separated by commas but
    // must not end in one. New entries come first and count from perks[0]; blast_ball follows
    // them, at perks[1] after one entry and perks[3] after three. Without it, balls.json would add
    // an unknown perk line to the expected errors.
    return R"({"perks": [)" + perk + R"(,
        {"id": "blast_ball", "name": "Blast", "description": "", "type": "Ball", "unlock": {"biome": 0, "level": 1},
         "parameters": [{"name": "flatDamage", "values": [1, 2, 3, 4, 5]}, {"name": "aoeDamage", "values": [1, 2, 3, 4, 5]}],
         "effect": {"kind": "AddBall", "ball": "blast_ball"}}]})";
}

// The count has to be exact: a sixth value is refused, not ignored, just as a missing fifth is.
const std::string PERK_SIX_VALUES = PerksWith(R"({"id": "fast", "name": "F", "description": "", "type": "Passive",
    "unlock": {"biome": 0, "level": 0}, "parameters": [{"name": "Value", "values": [1, 2, 3, 4, 5, 6]}],
    "effect": {"kind": "AddStatistic", "statistic": "speed"}})");
// One unresolved id for each kind of target: statistic, status and ball. The entries are otherwise
// valid, so three lines are expected; the last two also show that perks with AddStatus and AddBall
// effects may leave out parameters.
const std::string PERK_UNKNOWN_REFS = PerksWith(R"({"id": "fast", "name": "F", "description": "", "type": "Passive",
    "unlock": {"biome": 0, "level": 0}, "parameters": [{"name": "Value", "values": [1, 2, 3, 4, 5]}],
    "effect": {"kind": "AddStatistic", "statistic": "speeed"}},
    {"id": "armour", "name": "A", "description": "", "type": "Passive", "unlock": {"biome": 0, "level": 0},
     "effect": {"kind": "AddStatus", "status": "shld"}},
    {"id": "more", "name": "M", "description": "", "type": "Ball", "unlock": {"biome": 0, "level": 0},
     "effect": {"kind": "AddBall", "ball": "nope"}})");
// A perk that brings in a ball must be named by that ball in return. "swap" introduces blast_ball,
// whose relatedPerk is blast_ball, and "plain" adds the default ball, which names no perk. Both
// ids resolve, so what fails is the link back and not the lookup.
const std::string PERK_BALL_NOT_RELATED = PerksWith(R"({"id": "swap", "name": "S", "description": "", "type": "Ball",
    "unlock": {"biome": 0, "level": 0}, "parameters": [],
    "effect": {"kind": "ReplaceBall", "defaultBall": "default", "newBall": "blast_ball"}},
    {"id": "plain", "name": "P", "description": "", "type": "Ball", "unlock": {"biome": 0, "level": 0},
     "effect": {"kind": "AddBall", "ball": "default"}})");
// Gathers many mistakes in three entries to show that loading goes on after the first one. The
// description is judged after the parameters, because its placeholders are matched against their
// names: {Value} is found and {Valu} is reported. The second entry repeats the id "fast" and lacks
// the "Value" parameter its effect needs, so it gives two lines. The third has an unknown effect
// kind and gives just that line.
const std::string PERK_FIELDS = PerksWith(R"({"id": "fast", "name": 3, "description": "{Valu} {Value}", "type": "Pasive",
    "unlock": {"biome": -1, "level": 0}, "colour": "red",
    "parameters": [{"name": "Value", "values": [1, 2, 3, 4, 5]}, {"name": "Value", "values": [1, 2, 3, 4, "5"]}],
    "effect": {"kind": "AddStatistic", "statistic": "speed"}},
    {"id": "fast", "name": "F", "description": "", "type": "Passive", "unlock": {"biome": 0, "level": 0},
     "effect": {"kind": "AddStatistic", "statistic": "speed"}},
    {"id": "odd", "name": "O", "description": "", "type": "Passive", "unlock": {"biome": 0, "level": 0},
     "effect": {"kind": "Teleport"}})");

// Links from balls to perks are checked after the perks are read, so in BallProblems lines for
// balls[0] appear again after balls[3]. Damage can spread: when statistics.json fails to parse,
// the perk using "speed" reports it as unknown too. That text is 16 bytes long, so byte 17 is
// where the input ends too early. Faulty entries may still resolve, though: "blast" with radiance
// 0 causes no line in balls.json. The lambda at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDataLoaderErrorTest,
    ::testing::Values(
        BadFileCase{"PerkParameterWithFourValues", "perks.json", PERK_WITH_SHORT_VALUES,
                    {"assets/data/perks.json: perks[3] \"fire_ball\": parameters[0].values has 4 values, 5 needed (levels 0-4)"}},
        BadFileCase{"PerkParameterWithSixValues", "perks.json", PERK_SIX_VALUES.c_str(),
                    {"assets/data/perks.json: perks[0] \"fast\": parameters[0].values has 6 values, 5 needed (levels 0-4)"}},
        BadFileCase{"PerkReferencesToUnknownIds", "perks.json", PERK_UNKNOWN_REFS.c_str(),
                    {"assets/data/perks.json: perks[0] \"fast\".effect.statistic: unknown statistic \"speeed\"",
                     "assets/data/perks.json: perks[1] \"armour\".effect.status: unknown status \"shld\"",
                     "assets/data/perks.json: perks[2] \"more\".effect.ball: unknown ball \"nope\""}},
        BadFileCase{"BallPerkWhoseBallDoesNotNameIt", "perks.json", PERK_BALL_NOT_RELATED.c_str(),
                    {"assets/data/perks.json: perks[0] \"swap\".effect.newBall: ball \"blast_ball\" names \"blast_ball\" as its "
                     "related perk, not \"swap\"",
                     "assets/data/perks.json: perks[1] \"plain\".effect.ball: ball \"default\" names no related perk; it must "
                     "name \"plain\""}},
        BadFileCase{"PerkFieldsTypesDuplicatesAndPlaceholders", "perks.json", PERK_FIELDS.c_str(),
                    {"assets/data/perks.json: perks[0] \"fast\": unknown field \"colour\"",
                     "assets/data/perks.json: perks[0] \"fast\".name: must be a string",
                     "assets/data/perks.json: perks[0] \"fast\".type: \"Pasive\" is not one of Passive, Ball",
                     "assets/data/perks.json: perks[0] \"fast\".parameters[1].values[4]: must be a number",
                     "assets/data/perks.json: perks[0] \"fast\".parameters[1].name: duplicate parameter name \"Value\"",
                     "assets/data/perks.json: perks[0] \"fast\".description: placeholder \"{Valu}\" matches no parameter",
                     "assets/data/perks.json: perks[0] \"fast\".unlock.biome: must be 0 or more",
                     "assets/data/perks.json: perks[1] \"fast\": an AddStatistic perk needs a \"Value\" parameter",
                     "assets/data/perks.json: perks[1] \"fast\": duplicate perk id \"fast\" (first at perks[0] \"fast\")",
                     "assets/data/perks.json: perks[2] \"odd\".effect.kind: \"Teleport\" is not one of AddBall, ReplaceBall, "
                     "AddStatistic, AddStatus"}},
        BadFileCase{"PerkMissingFields", "perks.json", R"({"perks": [{"id": "bare"}]})",
                    {"assets/data/perks.json: perks[0] \"bare\": missing field \"name\"",
                     "assets/data/perks.json: perks[0] \"bare\": missing field \"description\"",
                     "assets/data/perks.json: perks[0] \"bare\": missing field \"type\"",
                     "assets/data/perks.json: perks[0] \"bare\": missing field \"unlock\"",
                     "assets/data/perks.json: perks[0] \"bare\": missing field \"effect\"",
                     "assets/data/balls.json: balls[1] \"blast_ball\".relatedPerk: unknown perk \"blast_ball\""}},
        BadFileCase{"EmptyBallDatabase", "balls.json", R"({"balls": []})",
                    {"assets/data/balls.json: balls: needs at least one ball (the first is the default ball)",
                     "assets/data/perks.json: perks[1] \"blast_ball\".effect.ball: unknown ball \"blast_ball\""}},
        BadFileCase{"BallProblems", "balls.json", R"({"balls": [
            {"id": "default", "template": "ball_default", "relatedPerk": "fast", "hitEffects": ["flat", "blast"]},
            {"id": "blast_ball", "template": "ball_blast", "relatedPerk": "blast_ball", "hitEffects": ["flat", "lazer"], "speed": 2},
            {"id": "blast_ball", "template": 7, "hitEffects": []},
            {"id": "lonely", "template": "ball_lonely", "relatedPerk": "missing", "hitEffects": ["flat"], "ghost": "yes"}]})",
                    {"assets/data/balls.json: balls[0] \"default\".relatedPerk: the default ball (the first entry) must not name "
                     "a related perk",
                     "assets/data/balls.json: balls[1] \"blast_ball\": unknown field \"speed\"",
                     "assets/data/balls.json: balls[1] \"blast_ball\".hitEffects[1]: unknown hit effect \"lazer\"",
                     "assets/data/balls.json: balls[2] \"blast_ball\".template: must be a string",
                     "assets/data/balls.json: balls[2] \"blast_ball\".hitEffects: needs at least one hit effect",
                     "assets/data/balls.json: balls[2] \"blast_ball\": duplicate ball id \"blast_ball\" (first at balls[1] "
                     "\"blast_ball\")",
                     "assets/data/balls.json: balls[3] \"lonely\".ghost: must be true or false",
                     "assets/data/balls.json: balls[0] \"default\".relatedPerk: perk \"fast\" neither adds nor introduces this "
                     "ball, so it never enters the gun",
                     "assets/data/balls.json: balls[0] \"default\".hitEffects[0]: \"flat\" reads \"flatDamage\", but its perk "
                     "\"fast\" has no such parameter",
                     "assets/data/balls.json: balls[0] \"default\".hitEffects[1]: \"blast\" reads \"aoeDamage\", but its perk "
                     "\"fast\" has no such parameter",
                     "assets/data/balls.json: balls[3] \"lonely\".relatedPerk: unknown perk \"missing\""}},
        BadFileCase{"BallFlightAndLookProblems", "balls.json", R"({"balls": [
            {"id": "default", "template": "ball_default", "hitEffects": ["flat"], "returnSpeed": 0, "color": "yellow"},
            {"id": "blast_ball", "template": "ball_blast", "relatedPerk": "blast_ball", "hitEffects": ["flat", "blast"],
             "hitsToSpeedup": 0, "speedupMultiplier": 0.5, "trailColor": "#12"}]})",
                    {"assets/data/balls.json: balls[0] \"default\".returnSpeed: must be above 0",
                     "assets/data/balls.json: balls[0] \"default\".color: \"yellow\" is not a colour (#RRGGBB or #RRGGBBAA)",
                     "assets/data/balls.json: balls[1] \"blast_ball\".hitsToSpeedup: must be 1 or more",
                     "assets/data/balls.json: balls[1] \"blast_ball\".speedupMultiplier: must be 1 or more",
                     "assets/data/balls.json: balls[1] \"blast_ball\".trailColor: \"#12\" is not a colour (#RRGGBB or "
                     "#RRGGBBAA)"}},
        BadFileCase{"BallEffectReadsAParameterNoOneOffers", "balls.json", R"({"balls": [
            {"id": "default", "template": "ball_default", "hitEffects": ["blast"]},
            {"id": "blast_ball", "template": "ball_blast", "relatedPerk": "blast_ball", "hitEffects": ["flat", "blast", "freeze"]}]})",
                    {"assets/data/balls.json: balls[0] \"default\".hitEffects[0]: \"blast\" reads \"aoeDamage\", but a ball "
                     "without a related perk offers only \"flatDamage\""}},
        BadFileCase{"HitEffectProblems", "hit_effects.json", R"({"effects": [
            {"id": "flat", "kind": "FlatDamage", "radiance": 2},
            {"id": "blast", "kind": "AoeDamage", "radiance": 0, "vfx": "sparkles"},
            {"id": "freeze", "kind": "AddStatus", "status": "burning"},
            {"id": "beam", "kind": "Laser", "directions": [[1, 0], [0, 0, 0]]},
            {"id": "flat", "kind": "Lightning"}]})",
                    {"assets/data/hit_effects.json: effects[0] \"flat\": unknown field \"radiance\"",
                     "assets/data/hit_effects.json: effects[1] \"blast\".radiance: must be above 0",
                     "assets/data/hit_effects.json: effects[1] \"blast\".vfx: \"sparkles\" is not one of none, tankExplosion, "
                     "enemyBulletExplosion, lightningBallEffect, laserBallHorizontalEffect, laserBallVerticalEffect, "
                     "kamikazeExplosion, bulletShield, laserHitEffect",
                     "assets/data/hit_effects.json: effects[2] \"freeze\".status: unknown status \"burning\"",
                     "assets/data/hit_effects.json: effects[3] \"beam\".directions[0]: must be three numbers [x, y, z]",
                     "assets/data/hit_effects.json: effects[3] \"beam\".directions[1]: must not be the zero vector",
                     "assets/data/hit_effects.json: effects[4] \"flat\".kind: \"Lightning\" is not one of FlatDamage, AoeDamage, "
                     "AoeDamageWithFriendlyFire, Laser, AddStatus"}},
        BadFileCase{"StatusProblems", "statuses.json", R"({"statuses": [
            {"id": "frozen", "type": "Frozen", "sound": "Brrr", "duration": 0},
            {"id": "shield", "type": "Sheild", "duration": "3"},
            {"id": "frozen", "type": "Frozen", "duration": 1}], "version": 2})",
                    {"assets/data/statuses.json: unknown field \"version\"",
                     "assets/data/statuses.json: statuses[0] \"frozen\".sound: \"Brrr\" is not one of the sound kinds (None, "
                     "EnemyFreeze, ...)",
                     "assets/data/statuses.json: statuses[0] \"frozen\".duration: must be above 0 seconds",
                     "assets/data/statuses.json: statuses[1] \"shield\".type: \"Sheild\" is not one of Frozen, Shield",
                     "assets/data/statuses.json: statuses[1] \"shield\".duration: must be a number",
                     "assets/data/statuses.json: statuses[2] \"frozen\": duplicate status id \"frozen\" (first at statuses[0] "
                     "\"frozen\")"}},
        BadFileCase{"StatisticProblems", "statistics.json", R"({"statistics": [
            {"id": "speed", "statistic": "Speed"}, {"statistic": "MagnetRange"}]})",
                    {"assets/data/statistics.json: statistics[0] \"speed\".statistic: \"Speed\" is not one of MaxHealth, ShootRate, "
                     "BulletSpeed, MovementSpeed, MagnetRange",
                     "assets/data/statistics.json: statistics[1]: missing field \"id\"",
                     "assets/data/perks.json: perks[0] \"fast\".effect.statistic: unknown statistic \"speed\""}},
        BadFileCase{"ExperienceProblems", "experience.json", R"({"experiences": [10, -5, 2.5, "x"]})",
                    {"assets/data/experience.json: experiences[1]: must be 0 or more",
                     "assets/data/experience.json: experiences[2]: must be an integer",
                     "assets/data/experience.json: experiences[3]: must be an integer"}},
        BadFileCase{"ExperienceEmpty", "experience.json", R"({"experiences": []})",
                    {"assets/data/experience.json: experiences: needs at least one threshold"}},
        BadFileCase{"ExperienceMissing", "experience.json", R"({"levels": [1]})",
                    {"assets/data/experience.json: unknown field \"levels\"",
                     "assets/data/experience.json: missing field \"experiences\""}},
        BadFileCase{"NotJson", "statistics.json", R"({"statistics": [)",
                    {"assets/data/statistics.json: not valid JSON (byte 17)",
                     "assets/data/perks.json: perks[0] \"fast\".effect.statistic: unknown statistic \"speed\""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Supplies level counts, which turns on the upper bounds for unlock positions. Counting from 0,
// {1, 1} allows biomes 0 and 1 with level 0 in each.
TEST(PlayerDataLoaderTest, UnlockPositionsBeyondTheBiomesAreReported) {
    Game::PlayerContent content;
    // Biome 2 is one past the last. The blast_ball entry added by PerksWith unlocks at biome 0,
    // level 1, which was valid without level counts and now gives the second expected line.
    const std::string perks = PerksWith(R"({"id": "fast", "name": "F", "description": "", "type": "Passive",
        "unlock": {"biome": 2, "level": 0}, "parameters": [{"name": "Value", "values": [1, 2, 3, 4, 5]}],
        "effect": {"kind": "AddStatistic", "statistic": "speed"}})");
    // The expected list is wrapped in parentheses because the preprocessor does not treat braces
    // as grouping and would split the macro's arguments at the comma between the strings.
    EXPECT_EQ(Load({{"perks.json", perks}}, content, {1, 1}),
              (std::vector<std::string>{"assets/data/perks.json: perks[0] \"fast\".unlock.biome: biome 2 does not exist (2 biomes)",
                                        "assets/data/perks.json: perks[1] \"blast_ball\".unlock.level: level 1 does not exist "
                                        "(biome 0 has levels 0 to 0)"}));
}

// Loads from a directory nothing was written to, so all six files are absent at once.
TEST(PlayerDataLoaderTest, MissingFileIsReported) {
    GameTest::TempDir dir;
    Game::DataErrors errors;
    Game::StatusDatabase statuses;
    Game::PlayerContent content;
    EXPECT_FALSE(Game::LoadPlayerContent(dir.Path(), "assets/data", errors, {}, content));
    // The first line names statuses.json, so that file is the first to be reported.
    EXPECT_EQ(errors.Lines().front(), "assets/data/statuses.json: is missing");
    // One error per file and nothing more: absent files must not also set off lines about empty
    // lists or unresolved ids.
    EXPECT_EQ(errors.Count(), 6);
}

// Guards the real data against the same rules, so a bad edit to the shipped files fails here and
// not first when the game starts.
TEST(PlayerDataLoaderTest, ShippedDataLoadsClean) {
    Game::PlayerContent content;
    Game::DataErrors errors;
    // Three biomes of five levels, so shipped unlock positions must lie within biomes 0 to 2 and
    // levels 0 to 4. These numbers are written by hand and have to follow the campaign when it
    // changes size.
    const bool ok = Game::LoadPlayerContent(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, {5, 5, 5},
                                            content);
    // Does not stop the test on failure, so the comparison below still runs and prints the error
    // lines that explain it.
    EXPECT_TRUE(ok);
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{});
    // Lower bounds instead of exact numbers, so levels and balls can be added without touching the
    // test, while a file that lost much of its content is still noticed.
    EXPECT_GE(content.experience.MaxLevel(), 20);
    EXPECT_GE(content.balls.Balls().size(), 6u);
}

}  // namespace
