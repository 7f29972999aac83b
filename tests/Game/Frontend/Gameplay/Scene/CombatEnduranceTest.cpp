// An endless run of the combat scene: the waves of the level come round again and again, and
// nothing of the scene may grow with time.
//
// Five simulated minutes by default (about 55 s under the sanitizers); the full ten minutes:
//   LB_ENDLESS_MINUTES=10 build/test/tests/unit_tests --gtest_filter='CombatEnduranceTest.*'
#include <cstdlib>
#include <string>
#include <vector>

#include "CombatSceneFixture.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Entities/EStatistic.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"

namespace CombatSceneTesting {
namespace {

constexpr int DEFAULT_MINUTES = 5;

int Minutes() {
    const char* text = std::getenv("LB_ENDLESS_MINUTES");
    const int minutes = text ? std::atoi(text) : DEFAULT_MINUTES;
    return minutes >= 2 ? minutes : DEFAULT_MINUTES;
}

struct KillCounter {
    int kills = 0;
    void Killed(Game::EnemyData&) { ++kills; }
};

class CombatEnduranceTest : public CombatSceneFixture {};

// Object and pool counts are sampled at the end of every simulated minute after the first (by
// then every pool has been made and used); none may rise. Every minute kills enemies, so the
// refill keeps the lanes busy, and no pool ever runs dry (no error line at all, apart from the
// refill's own notice). The avatar cannot die here, so the run lasts. Nothing steers it either, and a
// pickup nobody collects drifts on for the rest of the run (a still avatar would empty the pickup
// pool by design): a magnet that spans the field collects every drop, so pickups cycle too.
TEST_F(CombatEnduranceTest, EndlessMinutesKeepObjectAndPoolCountsFlat) {
    DataCopy copy("combat-endless");
    copy.Edit("meta_upgrades.json", [](nlohmann::json& json) {
        DataCopy::Entry(json["upgrades"], "statisticType", "MaxHealth")["defaultValue"] = 1'000'000;
    });
    Engine::LogCapture log;
    copy.WithoutLevelUps();
    ASSERT_TRUE(Start({.dataDir = copy.Dir(), .endless = true}));
    Gameplay().Resolve<Game::IPlayerRunData>().ApplyStatistics(Game::EStatistic::MagnetRange, 100.0f);
    KillCounter counter;
    Gameplay().Resolve<Game::IEnemyTeam>().OnKillEnemy().Add<&KillCounter::Killed>(&counter);

    const int minutes = Minutes();
    Seconds(60);
    const int firstObjects = Scene().ObjectCount();
    const PoolSizes firstPools = Pools();
    ASSERT_FALSE(firstPools.empty());
    for (int minute = 2; minute <= minutes; ++minute) {
        SCOPED_TRACE("minute " + std::to_string(minute));
        const int killsBefore = counter.kills;
        Seconds(60);
        EXPECT_GT(counter.kills, killsBefore) << "the waves keep coming and dying";
        EXPECT_LE(Scene().ObjectCount(), firstObjects);
        EXPECT_EQ(Pools(), firstPools);
    }
    EXPECT_FALSE(log.Contains("[GameFlow] Game loose.")) << "the run went on";
    EXPECT_FALSE(log.Contains("[GameFlow] Game won.")) << "an endless run is never won";
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
        if (line.level == Engine::LogLevel::Error && line.text != "Reset endless mode") errors.push_back(line.text);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace CombatSceneTesting
