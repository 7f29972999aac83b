// Heap allocations in steady frames of real play. Set LB_TRACE_ALLOCATIONS=1 to see the call stack
// of each counted allocation.
#include <cstdint>
#include <string>

#include "CombatSceneFixture.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyTreadmillController.h"
#include "Support/AllocationCounter.h"

namespace CombatSceneTesting {
namespace {

// What a spawn and a death may allocate, and why; nothing else in a steady frame may allocate.
struct AllowedAllocation {
    const char* what;
    int count;
};
constexpr AllowedAllocation ALLOWED_PER_SPAWN[] = {
    // The pooled scene object is reused; its model is made anew for each life.
    {"EnemyData (make_shared) and its life token", 2},
    // Events that did not exist before this spawn: the enemy (its death), its status views, its
    // visual (flash, damage numbers) and its hit-point bar subscribe to the new model; the first
    // subscription makes an event's list, a later one grows it.
    {"event lists of the new model, made and grown", 11},
    // A subscription written as a lambda keeps the lambda on the heap (Delegate::FromFunctor):
    // one status view's two, the hit-point bar's two.
    {"lambda subscriptions to the new model", 4},
    // The status view and the hit-point bar unsubscribe before they subscribe, making their
    // lambda delegates once more just to name what to remove.
    {"lambda delegates made to unsubscribe", 4},
};
constexpr AllowedAllocation ALLOWED_PER_DEATH[] = {
    // The enemy leaves its model's death event while that event fires: the list is copied so the
    // firing goes on over the old one.
    {"unsubscribing from the model's death during its firing", 2},
    // The hit-point bar goes back to its pool and names its two lambda subscriptions to remove.
    {"lambda delegates made to unsubscribe", 2},
};

template <size_t N>
constexpr int Sum(const AllowedAllocation (&table)[N]) {
    int n = 0;
    for (const AllowedAllocation& a : table) n += a.count;
    return n;
}

struct LifeCounter {
    int spawns = 0;
    int deaths = 0;
    void Spawned(Game::Enemy&) { ++spawns; }
    void Died(Game::EnemyData&) { ++deaths; }
};

class CombatAllocationTest : public CombatSceneFixture {};

// Every enemy kind of the game comes down the lanes (so turrets and juggernauts shoot and their
// projectile pools are used), the avatar cannot die and the waves repeat. After a warm-up in which
// every pool has been used, waves have spawned and died and balls fly, a few hundred frames may
// allocate only what the two tables allow for the spawns and deaths of that frame.
TEST_F(CombatAllocationTest, SteadyFramesAllocateOnlyWhatASpawnNeeds) {
    ASSERT_TRUE(TestSupport::AllocationCountingInstalled());
    DataCopy copy("combat-allocation");
    copy.Edit("levels.json", [](nlohmann::json& json) {
        json["levels"][0]["waves"] = {"ktbjk", "bkjtk", "tjkbk", "kbtkj"};
    });
    copy.Edit("meta_upgrades.json", [](nlohmann::json& json) {
        DataCopy::Entry(json["upgrades"], "statisticType", "MaxHealth")["defaultValue"] = 1'000'000;
    });
    copy.WithoutLevelUps();
    ASSERT_TRUE(Start({.dataDir = copy.Dir(), .endless = true}));
    LifeCounter counter;
    for (Game::EnemyTreadmillController* lane : runtime->FindAll<Game::EnemyTreadmillController>(true))
        lane->OnSpawnEnemy().Add<&LifeCounter::Spawned>(&counter);
    Gameplay().Resolve<Game::IEnemyTeam>().OnKillEnemy().Add<&LifeCounter::Died>(&counter);
    Seconds(120);
    ASSERT_GE(counter.deaths, 5) << "waves came and died during the warm-up";

    constexpr int MEASURED_FRAMES = 900;
    std::int64_t unexpected = 0;
    int worstFrame = -1;
    std::int64_t worst = 0;
    const LifeCounter before = counter;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        const LifeCounter start = counter;
        TestSupport::AllocationCounter allocations;
        Frames(1);
        allocations.Pause();
        const std::int64_t allowed = (counter.spawns - start.spawns) * Sum(ALLOWED_PER_SPAWN) +
                                     (counter.deaths - start.deaths) * Sum(ALLOWED_PER_DEATH);
        const std::int64_t over = allocations.Count() - allowed;
        if (over > 0) unexpected += over;
        if (over > worst) worst = over, worstFrame = frame;
    }
    EXPECT_GT(counter.spawns, before.spawns) << "enemies spawned while counting";
    EXPECT_GT(counter.deaths, before.deaths) << "enemies died while counting";
    EXPECT_EQ(unexpected, 0) << "worst frame " << worstFrame << " allocated " << worst << " times more than allowed";
}

}  // namespace
}  // namespace CombatSceneTesting
