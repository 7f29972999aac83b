/*
 * Tests the avatar alone, with its services passed in by hand: margins on movement, the cone
 * around forward that limits the aim, drag turns, the animator's speed and the pause. Setting a
 * move or aim direction takes effect at once, so those tests read the result without running a
 * frame. Turning the bone and reporting the position happen in the frame update, so the pause test
 * steps the runtime. Input is two-dimensional, with its y becoming world z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectFakes.h"
#include "Game/Backend/Gameplay/Configs/Player/PlayerConfig.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/UI/ICharacterViewFactory.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/RecordingTimeManager.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float RAD_TO_DEG = 57.29578f;

// The angle to +z, without its side: (1, 0, 0) and (-1, 0, 0) both give 90. Rounding can push the
// dot product of two unit vectors just past 1, where acos gives NaN, hence the clamp. The vector
// must not be zero, as it is normalised.
float DegreesFromForward(const Vector3& v) {
    return std::acos(std::clamp(glm::dot(glm::normalize(v), Vector3(0.0f, 0.0f, 1.0f)), -1.0f, 1.0f)) * RAD_TO_DEG;
}

class PlayerAvatarTest : public ::testing::Test {
protected:
    PlayerAvatarTest() {
        Engine::Log::SetConsoleEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        config.leftMargin = -3.0f;
        config.rightMargin = 3.0f;
        config.downMargin = 0.5f;
        object = &runtime->CreateObject("Player");
        animator = &object->AddComponent<Engine::Animator>();
        avatar = &object->AddComponent<Game::PlayerAvatar>(config);
        // The view factory is passed as an empty optional, so the avatar has to work without one.
        avatar->Construct(initializer, player, Engine::Optional<Game::ICharacterViewFactory>(), settings, timeManager);
    }
    ~PlayerAvatarTest() override {
        // Members are destroyed in reverse order, so the fakes declared after the runtime would go
        // first. Resetting it here ends the avatar while the services it was constructed with
        // still exist.
        runtime.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    Game::AvatarConfig config;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::SceneObject* object = nullptr;
    Engine::Animator* animator = nullptr;
    Game::PlayerAvatar* avatar = nullptr;
    GameTest::FakeInitializer initializer;
    GameTest::FakePlayerRunData player;
    Game::GameSettings settings;
    GameTest::RecordingTimeManager timeManager;
};

TEST_F(PlayerAvatarTest, MarginsStopMovementOutwardOnly) {
    struct Case {
        const char* name;
        Vector3 at;
        Vector2 input;
        Vector3 expected;
    };
    // Only the component that leads further out is dropped. At x = 3.2 the input (1, 0.5) keeps
    // its forward 0.5, and the animator's Speed is the length of what is left, 0.5, not that of
    // the input.
    const Case cases[] = {
        {"left of the left margin, going left", {-3.2f, 0, 2}, {-1, 0}, {0, 0, 0}},
        {"left of the left margin, going right", {-3.2f, 0, 2}, {1, 0}, {1, 0, 0}},
        {"right of the right margin, going right", {3.2f, 0, 2}, {1, 0.5f}, {0, 0, 0.5f}},
        {"right of the right margin, going left", {3.2f, 0, 2}, {-0.5f, 0}, {-0.5f, 0, 0}},
        {"behind the down margin, going back", {0, 0, 0.4f}, {0, -1}, {0, 0, 0}},
        {"behind the down margin, going forward", {0, 0, 0.4f}, {0, 1}, {0, 0, 1}},
        {"far up the lanes: forward has no limit", {0, 0, 40.0f}, {0, 1}, {0, 0, 1}},
        {"inside, any way", {0, 0, 2}, {-0.3f, -0.4f}, {-0.3f, 0, -0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The margins are judged by the position at the moment of the call, so it is set first.
        object->GetTransform().SetPosition(c.at);
        avatar->SetMoveDirection(c.input);
        EXPECT_EQ(avatar->MoveDirection(), c.expected);
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), glm::length(c.expected));
    }
}

TEST_F(PlayerAvatarTest, AimStaysInsideTheConeAroundForward) {
    struct Case {
        const char* name;
        Vector2 input;
        Vector3 expected;
    };
    const float s = std::sin(80.0f / RAD_TO_DEG), c80 = std::cos(80.0f / RAD_TO_DEG);
    // A direction outside the cone becomes a unit vector on the nearer rim, while one inside keeps
    // its length: (0.5, 0.5) is 45 degrees off and stays about 0.71 long. (0.3, -1) points about
    // 163 degrees away, on the right, so it gets the right rim. (0.05, 0.05) is only about 0.07
    // long and counts as no direction.
    const Case cases[] = {
        {"straight right becomes the rim", {1, 0}, {s, 0, c80}},
        {"straight left becomes the rim", {-1, 0}, {-s, 0, c80}},
        {"too short falls back to forward", {0.05f, 0.05f}, {0, 0, 1}},
        {"inside the cone keeps its length", {0.5f, 0.5f}, {0.5f, 0, 0.5f}},
        {"back and right becomes the right rim", {0.3f, -1}, {s, 0, c80}},
        {"nothing falls back to forward", {0, 0}, {0, 0, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        avatar->SetAimDirection(k.input);
        EXPECT_NEAR(avatar->AimDirection().x, k.expected.x, 1e-3f);
        EXPECT_NEAR(avatar->AimDirection().y, k.expected.y, 1e-3f);
        EXPECT_NEAR(avatar->AimDirection().z, k.expected.z, 1e-3f);
    }
    EXPECT_NEAR(s, 0.985f, 1e-3f);
    EXPECT_NEAR(c80, 0.174f, 1e-3f);

    // Straight back: some unit vector on the rim.
    avatar->SetAimDirection({0, -1});
    // Both rims are equally far from straight back, so the side is left open and only length,
    // angle and height are checked.
    EXPECT_NEAR(glm::length(avatar->AimDirection()), 1.0f, 1e-4f);
    EXPECT_NEAR(DegreesFromForward(avatar->AimDirection()), 80.0f, 0.01f);
    EXPECT_NEAR(avatar->AimDirection().y, 0.0f, 1e-6f);
}

TEST_F(PlayerAvatarTest, ADragTurnsTheAimAndStaysInTheCone) {
    avatar->SetAimDirection({0, 1});
    avatar->SetAimDirectionFromDrag({0.5f, 0.0f});
    // (0, 1) plus the drag of 0.5 is (0.5, 1), about 1.118 long; normalised, that is (0.447,
    // 0.894), or 26.57 degrees from forward.
    EXPECT_NEAR(avatar->AimDirection().x, 0.447f, 1e-3f);
    EXPECT_NEAR(avatar->AimDirection().z, 0.894f, 1e-3f);
    EXPECT_NEAR(DegreesFromForward(avatar->AimDirection()), 26.57f, 0.01f);
    // Dragging on and on to the right ends on the rim, never behind it.
    for (int i = 0; i < 20; ++i) avatar->SetAimDirectionFromDrag({0.5f, 0.0f});
    EXPECT_NEAR(DegreesFromForward(avatar->AimDirection()), 80.0f, 0.01f);
    // The angle is the same on both rims, so the sign of x shows that the aim stayed on the right.
    EXPECT_GT(avatar->AimDirection().x, 0.0f);
}

TEST_F(PlayerAvatarTest, TheAnimatorFollowsTheTimeScaleWhileAliveAndRunsAtOneAfterDeath) {
    player.HealthData().ChangeHealth(0);
    ASSERT_TRUE(player.HealthData().IsAlive());
    initializer.OnGameplayStarted().Invoke();
    timeManager.ChangeTimeScaleInstant(0.5f);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
    timeManager.ChangeTimeScaleInstant(2.0f);
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);

    player.HealthData().ChangeHealth(-1000);
    ASSERT_FALSE(player.HealthData().IsAlive());
    // The time scale is still 2 here, so a speed of 1 can only come from the death.
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    timeManager.ChangeTimeScaleInstant(0.5f);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f) << "a dead player's animator is left alone";
}

TEST_F(PlayerAvatarTest, PausedTheAvatarNeitherTurnsNorReportsButTheSpeedStillFollowsInput) {
    Engine::SceneObject& bone = runtime->CreateObject("AimBone", &object->GetTransform());
    avatar->SetRotationBone(bone.GetTransform());
    object->GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    settings.SetGamePaused(true);
    // The pause is set before this first step, so no position has been reported when the checks
    // below run.
    runtime->Step(1.0f / 60.0f);
    avatar->SetAimDirection({1, 0});
    for (int i = 0; i < 30; ++i) runtime->Step(1.0f / 60.0f);
    EXPECT_NEAR(bone.GetTransform().Forward().z, 1.0f, 1e-5f);
    // This is the fake's own starting value; a report would have replaced it with (1, 0, 2).
    EXPECT_EQ(player.Position(), Vector3(0.0f, 0.0f, -100.0f));
    avatar->SetMoveDirection({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);

    settings.SetGamePaused(false);
    for (int i = 0; i < 30; ++i) runtime->Step(1.0f / 60.0f);
    // The aim given during the pause was kept and is now followed. Its rim has x = sin 80 = 0.985,
    // so above 0.98 means the turn is all but finished after half a second.
    EXPECT_GT(bone.GetTransform().Forward().x, 0.98f);
    EXPECT_EQ(player.Position(), object->GetTransform().Position());
}

}  // namespace
