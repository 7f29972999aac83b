/*
 * Drives the player's damage component through a bare runtime in fixed 1/60 s steps and checks
 * what a hit causes: damage passed to the run data, a sound and a push towards negative z. The
 * fixture hands the component a fake run data and a recording sound controller. Tests call
 * DealDmg, step frames, then read those records, the z position or CanMakeImpact. Console logging
 * and the time scale outlive a runtime, so the fixture's destructor restores both for later tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/TweenManager.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectFakes.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class RecordingSounds : public Game::ISoundController {
public:
    std::vector<Game::SoundType> played;
    void PlaySound(Game::SoundType soundType) override { played.push_back(soundType); }
};

class PlayerDamageBehaviourTest : public ::testing::Test {
protected:
    PlayerDamageBehaviourTest() {
        Engine::Log::SetConsoleEnabled(false);
        runtime.AddSystem<Engine::TweenManager>();
        Engine::SceneObject& player = runtime.CreateObject("Player");
        damage = &player.AddComponent<Game::PlayerDamageBehaviour>();
        damage->Construct(run, sounds);
        Frames(1);
    }
    ~PlayerDamageBehaviourTest() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Log::SetConsoleEnabled(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(FRAME);
    }
    float Z() const { return damage->GetTransform().Position().z; }

    Engine::Runtime runtime;
    GameTest::FakePlayerRunData run;
    RecordingSounds sounds;
    Game::PlayerDamageBehaviour* damage = nullptr;
};

TEST_F(PlayerDamageBehaviourTest, EveryHitHurtsAndSoundsButOnlyTheFirstInTheImpactDelayKnocksBack) {
    damage->DealDmg(5, true);
    Frames(15);  // the knock-back jump takes 0.2 s
    EXPECT_NEAR(Z(), -Game::PlayerDamageBehaviour::KNOCK_BACK_DISTANCE, 1e-4f);
    damage->DealDmg(3, true);  // 0.25 s later: inside the 0.75 s impact delay
    damage->DealDmg(2, false);
    // Only 0.5 s after the first hit, so z still shows a single knock-back.
    Frames(15);
    EXPECT_NEAR(Z(), -1.0f, 1e-4f);
    EXPECT_EQ(run.received, (std::vector<int>{5, 3, 2}));
    EXPECT_EQ(sounds.played, std::vector<Game::SoundType>(3, Game::SoundType::PlayerHit));
}

TEST_F(PlayerDamageBehaviourTest, TheImpactDelayRunsOnRealTimeSoAFrozenGameRecoversIt) {
    damage->DealDmg(1, true);
    Frames(10);
    Engine::Time::SetTimeScale(0.0f);
    Frames(25);  // 0.58 s of real time since the hit: still waiting
    EXPECT_FALSE(damage->CanMakeImpact());
    // 50 frames since the hit make 0.83 s, past the 0.75 s delay, although the last 40 ran at time
    // scale 0.
    Frames(15);
    EXPECT_TRUE(damage->CanMakeImpact());
}

TEST_F(PlayerDamageBehaviourTest, KnockBacksStopAtTheBackLimitSoHitsInARowCannotPushThePlayerOut) {
    damage->SetKnockBackLimitZ(-1.5f);
    for (int hit = 0; hit < 4; ++hit) {
        damage->DealDmg(1, true);
        Frames(50);  // past the impact delay
    }
    // The first push ends at -1; a second full one would reach -2 but stops at -1.5, and the later
    // hits add nothing.
    EXPECT_NEAR(Z(), -1.5f, 1e-4f);
}

TEST_F(PlayerDamageBehaviourTest, HitsWithoutImpactNeverMoveThePlayer) {
    damage->DealDmg(4, false);
    Frames(30);
    EXPECT_FLOAT_EQ(Z(), 0.0f);
    // 30 frames are only 0.5 s, so a delay started by this hit would still be running.
    EXPECT_TRUE(damage->CanMakeImpact());
}

}  // namespace
