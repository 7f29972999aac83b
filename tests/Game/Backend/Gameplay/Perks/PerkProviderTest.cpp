/*
 * Tests how perks are offered and applied during a run. An offer filters the database by the
 * player's biome position and by what the run can still take, shuffles the result and draws from
 * it without repeats. Applying a perk records it in the run's data, runs its effect and then
 * raises an event. A scripted random source makes the draws predictable, and a journal shared by
 * effects and listeners shows the order of the steps.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDatabase.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Perks/PerkProvider.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/Support/FakeAccountData.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeUpdateProvider.h"
#include "Game/Support/PlayerBuilders.h"

namespace {

using Game::EPerkType;
using Game::PerkDescriptor;
using Game::UnlockRequirementsData;
using GameTest::MakePerk;

// Tests set the position through the two public fields. Every biome other than the current one
// reads -1, passed ones included.
class FakeBiomeProvider : public Game::IBiomeProvider {
public:
    int biome = 0;
    int level = 0;
    int CurrentBiomeIndex() const override { return biome; }
    int GetCurrentBiomeLevel(int biomeIndex) const override { return biomeIndex == biome ? level : -1; }
    int CurrentLevel() const override { return 0; }
    std::string CurrentBiomeName() const override { return "test"; }
    bool IsBiomeUnlocked(int) const override { return true; }
    bool IsBiomeLevelUnlocked(int, int) const override { return true; }
    void CompleteLevel() override {}
    bool IsBiomeCompleted(int) const override { return false; }
    int AmountOfEnemiesOnCurrentLevel() const override { return 0; }
    void OverrideData(int, int) override {}
};

// Always draws the lowest index: the shuffle keeps its order and the roll takes the pool's head.
class FirstIndexRandom : public Engine::Random::Source {
public:
    std::vector<std::pair<int, int>> calls;
    // The bounds are kept so a test can check the sequence of draws as well as the result.
    int Range(int minInclusive, int maxExclusive) override {
        calls.emplace_back(minInclusive, maxExclusive);
        return minInclusive;
    }
    float Range(float min, float) override { return min; }
};

// Records the level each pick's effect received.
class RecordingEffect : public Game::BasePerkEffectDescriptor {
public:
    // The effect keeps a pointer to the journal, so the journal must outlive the database that
    // owns the effects; the fixture declares it earlier.
    explicit RecordingEffect(std::vector<std::string>& journal) : _journal(&journal) {}
    void Apply(Game::IPlayerRunData&, const std::vector<Game::PerkParameters>&, int upgradeLevel) const override {
        _journal->push_back("effect " + std::to_string(upgradeLevel));
    }

private:
    std::vector<std::string>* _journal;
};

// Joins the ids in list order, so with one-character ids "AB" checks content and order together.
std::string Ids(const std::vector<const PerkDescriptor*>& perks) {
    std::string out;
    for (const auto* perk : perks) out += perk->Id();
    return out;
}

class PerkProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random source is global. TearDown takes it out again, otherwise later draws would go
        // through a pointer to a destroyed fixture member.
        Engine::Random::SetSource(&random);
        run.Construct(account, experience, initializer, updates);
        provider.Construct(run, database, biomes);
    }
    void TearDown() override { Engine::Random::SetSource(nullptr); }

    // The reference is to the descriptor itself and not to its slot in the list, so tests can hold
    // it while they add more perks.
    const PerkDescriptor& AddPerk(const std::string& id, EPerkType type = EPerkType::Passive, UnlockRequirementsData unlock = {}) {
        database.Add(MakePerk(id, type, {}, std::make_unique<RecordingEffect>(journal), unlock));
        return *database.Perks().back();
    }

    FirstIndexRandom random;
    std::vector<std::string> journal;
    GameTest::FakeAccountData account;
    Game::ExperienceConfig experience{{10}};
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    Game::PlayerRunData run;
    Game::PerkDatabase database;
    FakeBiomeProvider biomes;
    Game::PerkProvider provider;
};

TEST_F(PerkProviderTest, OffersOnlyPerksUnlockedAtTheCurrentPosition) {
    // The pair is the biome and the level a perk needs: B needs level 3 of biome 0, C the first
    // level of biome 1.
    AddPerk("A", EPerkType::Passive, {0, 0});
    AddPerk("B", EPerkType::Passive, {0, 3});
    AddPerk("C", EPerkType::Passive, {1, 0});

    biomes.level = 2;
    EXPECT_EQ(Ids(provider.GetRandomPerks(3)), "A");
    biomes.level = 3;
    EXPECT_EQ(Ids(provider.GetRandomPerks(3)), "AB");
    biomes.biome = 1;
    biomes.level = 0;
    // A and B remain on offer although the fake now gives -1 for biome 0, so perks of a passed
    // biome do not depend on its level.
    EXPECT_EQ(Ids(provider.GetRandomPerks(3)), "ABC");
    // Only perks whose requirement is exactly this position are found; A, unlocked earlier, is
    // left out.
    EXPECT_EQ(Ids(provider.FindPerksToUnlock(0, 3)), "B");
}

TEST_F(PerkProviderTest, ShufflesThenDrawsFromThePool) {
    for (const char* id : {"A", "B", "C", "D"}) AddPerk(id);
    provider.GetRandomPerks(2);
    // Shuffle: [0,4) [1,4) [2,4); then two draws from pools of 4 and 3.
    const std::vector<std::pair<int, int>> expected{{0, 4}, {1, 4}, {2, 4}, {0, 4}, {0, 3}};
    // All four perks are shuffled although two are asked for. The second draw has the range 3
    // because the first perk has left the pool.
    EXPECT_EQ(random.calls, expected);
}

TEST_F(PerkProviderTest, ShortPoolYieldsFewerPerks) {
    AddPerk("A");
    AddPerk("B");
    EXPECT_EQ(provider.GetRandomPerks(3).size(), 2u);
    Game::PerkDatabase empty;
    Game::PerkProvider emptyProvider;
    emptyProvider.Construct(run, empty, biomes);
    EXPECT_TRUE(emptyProvider.GetRandomPerks(3).empty());
}

TEST_F(PerkProviderTest, FifthBallPerkIsNeverOfferedOwnedOnesAreUntilMaxed) {
    std::vector<const PerkDescriptor*> balls;
    for (const char* id : {"1", "2", "3", "4", "5"}) balls.push_back(&AddPerk(id, EPerkType::Ball));
    // Four different balls fill the category, each at level 0.
    for (int i = 0; i < 4; ++i) provider.ApplyPerk(*balls[static_cast<size_t>(i)]);

    EXPECT_EQ(Ids(provider.GetRandomPerks(5)), "1234");

    // Four more picks take the first ball from level 0 to 4, the top. It leaves the offer but
    // still fills its place, so "5" stays out.
    for (int pick = 0; pick < 4; ++pick) provider.ApplyPerk(*balls[0]);
    EXPECT_TRUE(run.PerksData().FindPerkDataBy(*balls[0])->ReachedMaxLevel());
    EXPECT_EQ(Ids(provider.GetRandomPerks(5)), "234");
}

TEST_F(PerkProviderTest, ApplyRecordsThePickThenRunsTheEffectWithTheNewLevelThenAnnounces) {
    const PerkDescriptor& perk = AddPerk("A");
    provider.OnApplyPerk().Add(Engine::Delegate<>::FromFunctor(this, [this] { journal.push_back("applied"); }));

    provider.ApplyPerk(perk);
    provider.ApplyPerk(perk);

    // The effect runs before the announcement and gets a level counted from 0, so two picks give 0
    // and then 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"effect 0", "applied", "effect 1", "applied"}));
    EXPECT_EQ(run.PerksData().FindPerkDataBy(perk)->Level(), 1);
}

}  // namespace
