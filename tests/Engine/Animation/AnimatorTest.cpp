/*
 * Drives an Animator by hand and compares the transform of its object, or of a named child, with
 * poses worked out in advance. The fixture sets its animator to Manual, so time passes for it only
 * when a test calls Update. A typical test sets a rest pose, adds procedural clips, sets a trigger
 * or a float parameter and then updates by chosen steps; an update of 0 starts a clip without
 * moving it on. Clip offsets are laid over the rest pose, which is why several tests look for
 * drift or for an exact return.
 */
#include "Engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

namespace {

using Engine::Animator;
using Engine::AnimatorUpdateMode;
using Engine::ProceduralClip;
using Engine::Quaternion;
using Engine::Runtime;
using Engine::SceneObject;
using Engine::Vector3;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float EPS = 1e-5f;

// Checks every axis even after one has failed, so a report shows the whole error.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = EPS) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angle between two rotations, in degrees.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, so the sign is dropped. Rounding can
    // lift the product of two equal rotations just above 1, where acos would give NaN, hence the
    // cap.
    const float d = std::min(1.0f, std::fabs(glm::dot(a, b)));
    // The product is the cosine of half the angle, so the result is doubled: 0.7071 gives 45
    // degrees, which is a turn of 90.
    return glm::degrees(2.0f * std::acos(d));
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The console switch is shared by the whole process, so TearDown has to turn it on again
        // for later tests.
        Engine::Log::SetConsoleEnabled(false);
        object = &rt.CreateObject("character");
        animator = &object->AddComponent<Animator>();
        animator->SetUpdateMode(AnimatorUpdateMode::Manual);
    }
    void TearDown() override { Engine::Log::SetConsoleEnabled(true); }
    Engine::Transform& T() { return object->GetTransform(); }
    // Largest upward offset over `seconds` of updates at 60 per second.
    float HighestBob(float seconds) {
        float highest = 0.0f;
        // The cast drops the fraction, so rounding can cost one update. The loop also moves the
        // animator on, so a second call continues from where the first stopped.
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            animator->Update(FRAME);
            highest = std::max(highest, T().LocalPosition().y);
        }
        return highest;
    }

    // Declared as a member so that it lives as long as the test. The pointers below refer to
    // things created inside it and are not deleted here.
    Runtime rt;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParameterIdsAreStableHashesOfTheirNames) {
    EXPECT_EQ(Animator::StringToHash("Dead"), Animator::StringToHash("Dead"));
    EXPECT_NE(Animator::StringToHash("Dead"), Animator::StringToHash("Shoot"));
    // A value set by hash must be found by name, and the other way round below. A parameter that
    // was never set reads as 0 or false.
    animator->SetFloat(Animator::StringToHash("Speed"), 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Unknown"), 0.0f);
    animator->SetBool("Grounded", true);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Grounded")));
    EXPECT_FALSE(animator->GetBool("Unknown"));
}

TEST_F(AnimatorTest, RecoilKicksBackAlongLocalZAndReturnsToRest) {
    T().SetLocalPosition({1.0f, 2.0f, 3.0f});
    // A kick of 0.2 over 0.15 s. It peaks after a fifth of the time, at 0.03 s, where z is 3.0 -
    // 0.2 = 2.8; the remaining time is the way back.
    const int clip = animator->AddClip(ProceduralClip::Recoil("Shoot", 0.2f, 0.15f));
    animator->SetTrigger("Shoot");
    EXPECT_TRUE(animator->IsTriggerSet("Shoot"));
    animator->Update(0.0f);
    EXPECT_FALSE(animator->IsTriggerSet("Shoot")) << "a bound trigger is consumed at once";
    EXPECT_TRUE(animator->Clip(clip).IsPlaying());

    animator->Update(0.03f);  // the end of the kick
    ExpectNear(T().LocalPosition(), {1.0f, 2.0f, 2.8f});
    ExpectNear(animator->PoseOffset().position, {0.0f, 0.0f, -0.2f});
    // Now 0.09 s in, on the way back, so z must lie strictly between the peak and rest.
    animator->Update(0.06f);
    EXPECT_GT(T().LocalPosition().z, 2.8f);
    EXPECT_LT(T().LocalPosition().z, 3.0f);
    // Now 0.19 s in, past the end at 0.15 s, so the offset must be gone.
    animator->Update(0.1f);
    ExpectNear(T().LocalPosition(), {1.0f, 2.0f, 3.0f});
    EXPECT_FALSE(animator->Clip(clip).IsPlaying());
}

TEST_F(AnimatorTest, RecoilFollowsTheTargetsOwnBackDirection) {
    T().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
    animator->AddClip(ProceduralClip::Recoil("Shoot", 0.2f, 0.15f));
    animator->SetTrigger("Shoot");
    // No update of 0 comes first: one call both starts the clip and moves it on by the full 0.03
    // s, to the end of the kick.
    animator->Update(0.03f);
    // Back is -z in the object's own space, and the turn of 90 degrees about y carries it to -x.
    ExpectNear(T().LocalPosition(), {-0.2f, 0.0f, 0.0f});
}

TEST_F(AnimatorTest, TriggerWithoutABoundClipStaysSet) {
    animator->AddClip(ProceduralClip::Recoil("Shoot"));
    animator->SetTrigger("OnOpen");
    // The animator has a clip to run, but none bound to this name, so nothing may consume the
    // trigger until it is reset.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsTriggerSet("OnOpen"));
    animator->ResetTrigger("OnOpen");
    EXPECT_FALSE(animator->IsTriggerSet("OnOpen"));
}

TEST_F(AnimatorTest, DeadFallsToLyingAndStaysDown) {
    T().SetLocalPosition({0.0f, 1.0f, 0.0f});
    // Turns by -90 degrees and sinks by 0.4 over 0.6 s, so the height goes from 1.0 to 0.6.
    const int clip = animator->AddClip(ProceduralClip::Fall("Dead", -90.0f, 0.4f, 0.6f));
    animator->SetTrigger("Dead");
    animator->Update(0.0f);  // entered in the same frame, still standing
    EXPECT_TRUE(animator->Clip(clip).HasStarted());
    ExpectNear(T().Up(), {0.0f, 1.0f, 0.0f});

    animator->Update(0.3f);
    const float midAngle = AngleBetween(T().LocalRotation(), Engine::IdentityRotation());
    // Half the time has passed. The wide limits leave the easing free and still show that the body
    // is neither upright nor already down.
    EXPECT_GT(midAngle, 5.0f);
    EXPECT_LT(midAngle, 85.0f);

    animator->Update(0.3f);
    // Turning by -90 degrees about x takes the up direction from +y to -z.
    ExpectNear(T().Up(), {0.0f, 0.0f, -1.0f}, 1e-4f);  // lying on its back
    ExpectNear(T().LocalPosition(), {0.0f, 0.6f, 0.0f});

    animator->SetTrigger("Dead");  // a second death does not stand it up again
    // A fall that started again would show as standing at 0 s and as half fallen at 0.1 s; the
    // long last step checks that the pose also holds much later.
    for (float dt : {0.0f, 0.1f, 5.0f}) {
        animator->Update(dt);
        ExpectNear(T().Up(), {0.0f, 0.0f, -1.0f}, 1e-4f);
        ExpectNear(T().LocalPosition(), {0.0f, 0.6f, 0.0f});
    }
}

TEST_F(AnimatorTest, WalkBobGrowsWithSpeed) {
    animator->AddClip(ProceduralClip::WalkBob("Speed", 0.02f, 0.5f));
    // The height is 0.02 for each unit of speed, whatever its sign: 2 gives 0.04, and -5 gives 0.1
    // just as 5 does.
    struct Case {
        float speed, expectedHeight;
    } cases[] = {{0.0f, 0.0f}, {1.0f, 0.02f}, {2.0f, 0.04f}, {5.0f, 0.1f}, {-5.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        animator->SetFloat("Speed", c.speed);
        // Samples at 60 a second can miss the exact top, so 2 percent is allowed, which is 0.002
        // for a height of 0.1. EPS keeps the tolerance above zero when the expected height is 0.
        EXPECT_NEAR(HighestBob(4.0f), c.expectedHeight, c.expectedHeight * 0.02f + EPS);
        EXPECT_GE(T().LocalPosition().y, 0.0f) << "a bob never dips below rest";
    }
    animator->SetFloat("Speed", 0.0f);
    animator->Update(FRAME);
    EXPECT_FLOAT_EQ(T().LocalPosition().y, 0.0f) << "standing still settles at rest";
}

TEST_F(AnimatorTest, WalkBobHeightRespectsItsCap) {
    ProceduralClip bob = ProceduralClip::WalkBob("Speed", 0.02f, 0.5f);
    bob.maxAmplitude = 0.05f;
    animator->AddClip(bob);
    // Without the cap a speed of 10 would give 10 * 0.02 = 0.2, four times the limit.
    animator->SetFloat("Speed", 10.0f);
    EXPECT_NEAR(HighestBob(2.0f), 0.05f, 0.001f);
}

TEST_F(AnimatorTest, LeanRollsTowardTheDirectionAndClamps) {
    animator->AddClip(ProceduralClip::Lean("Direction", 15.0f, 10.0f));
    // The sideways part of the up direction is the sine of the lean. A direction of 1 gives the
    // full 15 degrees, 3 is clamped to the same, and -0.5 gives 7.5 degrees the other way.
    struct Case {
        float direction, expectedTopX;
    } cases[] = {{1.0f, std::sin(glm::radians(15.0f))},
                 {3.0f, std::sin(glm::radians(15.0f))},
                 {-0.5f, -std::sin(glm::radians(7.5f))},
                 {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        animator->SetFloat("Direction", c.direction);
        // Each case starts from the lean left by the one before, so it gets 120 frames, two
        // seconds, to settle.
        for (int i = 0; i < 120; ++i) animator->Update(FRAME);
        EXPECT_NEAR(T().Up().x, c.expectedTopX, 1e-3f);
    }
}

TEST_F(AnimatorTest, SpeedMultiplierScalesTime) {
    SceneObject& other = rt.CreateObject("other");
    auto& reference = other.AddComponent<Animator>();
    reference.SetUpdateMode(AnimatorUpdateMode::Manual);
    for (Animator* a : {animator, &reference}) {
        a->AddClip(ProceduralClip::Recoil("Shoot", 0.2f, 0.3f));
        a->SetTrigger("Shoot");
    }
    animator->SetSpeed(2.0f);
    for (int i = 0; i < 4; ++i) {
        // Double speed over half the step covers the same clip time, 2 * 0.02 = 0.04 s, so both
        // objects must match at every step.
        animator->Update(0.02f);
        reference.Update(0.04f);
        ExpectNear(T().LocalPosition(), other.GetTransform().LocalPosition());
    }
    // Both clips are now 0.16 s into 0.3 s and away from rest. Had they ended, a frozen animator
    // could not be told from a finished one.
    animator->SetSpeed(0.0f);
    const Vector3 frozen = T().LocalPosition();
    animator->Update(1.0f);
    ExpectNear(T().LocalPosition(), frozen);
    EXPECT_LT(frozen.z, 0.0f) << "frozen mid-recoil";
}

TEST_F(AnimatorTest, PopInOvershootsAndEndsAtScaleOne) {
    // A rest scale other than 1 shows that the pop multiplies the rest scale instead of replacing
    // it.
    T().SetLocalScale({2.0f, 2.0f, 2.0f});
    const int clip = animator->AddClip(ProceduralClip::PopIn("OnOpen"));
    animator->SetTrigger("OnOpen");
    animator->Update(0.0f);
    ExpectNear(T().LocalScale(), Vector3(1.6f));  // 0.8 of its rest scale
    float largest = 0.0f;
    for (int i = 0; i < 15; ++i) {
        animator->Update(FRAME);
        largest = std::max(largest, T().LocalScale().x);
    }
    EXPECT_NEAR(largest, 2.1f, 0.01f);  // 1.05 of rest
    animator->Update(0.1f);
    // Compared exactly: a finished pop must leave no rounding error in the scale.
    EXPECT_EQ(T().LocalScale(), Vector3(2.0f));
    EXPECT_FALSE(animator->Clip(clip).IsPlaying());

    animator->SetTrigger("OnOpen");  // every opening pops again
    animator->Update(0.0f);
    ExpectNear(T().LocalScale(), Vector3(1.6f));
}

TEST_F(AnimatorTest, UpdatesItselfOnScaledOrUnscaledTime) {
    animator->AddClip(ProceduralClip::PopIn("OnOpen", 0.25f));
    SceneObject& panel = rt.CreateObject("panel");
    auto& ui = panel.AddComponent<Animator>();
    ui.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    ui.AddClip(ProceduralClip::PopIn("OnOpen", 0.25f));
    // Keeps the default update mode, which the checks below show to follow game time.
    auto& scaled = rt.CreateObject("scaled").AddComponent<Animator>();
    scaled.AddClip(ProceduralClip::PopIn("OnOpen", 0.25f));
    for (Animator* a : {animator, &ui, &scaled}) a->SetTrigger("OnOpen");

    Engine::Time::SetTimeScale(0.0f);  // a pause panel opens while the game is frozen
    // These 30 frames are half a second of real time, twice the clip's length, while game time
    // stands still.
    for (int i = 0; i < 30; ++i) rt.Step(FRAME);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vector3(1.0f));
    EXPECT_FALSE(ui.Clip(0).IsPlaying());
    EXPECT_TRUE(scaled.Clip(0).IsPlaying()) << "game-time animators wait for the game";
    EXPECT_TRUE(animator->IsTriggerSet("OnOpen")) << "manual animators wait for Update";
    // The time scale is global and would otherwise stay at 0 for the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, OffsetsRideOnTopOfOtherMotionWithoutDrift) {
    animator->AddClip(ProceduralClip::WalkBob("Speed", 0.05f, 1.0f));
    // At 0.05 for each unit of speed the bob reaches 0.1, so from a rest height of 1.0 it stays
    // between 1.0 and 1.1.
    animator->SetFloat("Speed", 2.0f);
    for (int i = 0; i < 100; ++i) {
        // Another component walks the object along x and sets its height every frame.
        T().SetLocalPosition({0.01f * static_cast<float>(i), 1.0f, 0.0f});
        // A position written since the last update must be taken as the new rest, with the bob
        // added on top.
        animator->Update(FRAME);
        EXPECT_NEAR(T().LocalPosition().x, 0.01f * static_cast<float>(i), EPS);
        EXPECT_GE(T().LocalPosition().y, 1.0f - EPS);
        EXPECT_LE(T().LocalPosition().y, 1.1f + EPS);
    }
    // Left alone, the bob stays around the last rest pose instead of piling up.
    for (int i = 0; i < 100; ++i) {
        // Nothing else writes the position now, so the animator must not mistake its own last pose
        // for the rest; doing so would add one bob to the next and climb past 1.1.
        animator->Update(FRAME);
        EXPECT_GE(T().LocalPosition().y, 1.0f - EPS);
        EXPECT_LE(T().LocalPosition().y, 1.1f + EPS);
    }
    // Another component turns the object between updates: the turn is kept.
    const Quaternion turned = Engine::EulerToQuaternion({0.0f, 30.0f, 0.0f});
    T().SetLocalRotation(turned);
    animator->SetFloat("Speed", 0.0f);
    animator->Update(FRAME);
    EXPECT_LT(AngleBetween(T().LocalRotation(), turned), 1e-3f);
    // With the speed at 0 the bob is flat, which leaves the last position written by the walk: x
    // is 99 * 0.01 = 0.99.
    ExpectNear(T().LocalPosition(), {0.99f, 1.0f, 0.0f});
}

TEST_F(AnimatorTest, ClipsCanMoveANamedChild) {
    SceneObject& model = rt.CreateObject("Model", &T());
    // The gun hangs below the model, not directly below the character, so the lookup by name has
    // to search deeper than the first level.
    SceneObject& gun = rt.CreateObject("Gun", &model.GetTransform());
    animator->AddClip(ProceduralClip::Recoil("Shoot", 0.1f, 0.2f).On("Gun"));
    animator->AddClip(ProceduralClip::Fall("Dead", -90.0f, 0.0f, 0.5f).On("Model"));
    animator->SetTrigger("Shoot");
    animator->SetTrigger("Dead");
    // This is the peak of the 0.2 s recoil but only the beginning of the 0.5 s fall, so the model
    // need only have turned a little.
    animator->Update(0.04f);
    ExpectNear(gun.GetTransform().LocalPosition(), {0.0f, 0.0f, -0.1f});
    ExpectNear(animator->PoseOffset("Gun").position, {0.0f, 0.0f, -0.1f});
    EXPECT_GT(AngleBetween(model.GetTransform().LocalRotation(), Engine::IdentityRotation()), 0.1f);
    // Clips aimed at a child must leave the animator's own object alone.
    ExpectNear(T().LocalPosition(), {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(T().LocalRotation(), Engine::IdentityRotation());
}

TEST_F(AnimatorTest, MissingChildIsReportedOnce) {
    Engine::LogCapture log;
    animator->AddClip(ProceduralClip::Recoil("Shoot").On("Barrel"));
    animator->SetTrigger("Shoot");
    // The missing child is met again on later updates, so several are run to show that the message
    // does not repeat.
    for (int i = 0; i < 3; ++i) animator->Update(FRAME);
    EXPECT_EQ(log.Count("[Animator] 'character' has no child named 'Barrel'"), 1);
    // A clip without its target must not fall back to moving the object itself.
    ExpectNear(T().LocalPosition(), {0.0f, 0.0f, 0.0f});
}

TEST_F(AnimatorTest, RebindStandsAFallenTargetBackUpForReuse) {
    T().SetLocalPosition({0.0f, 1.0f, 0.0f});
    animator->AddClip(ProceduralClip::Fall("Dead", -90.0f, 0.4f, 0.5f));
    animator->SetTrigger("Dead");
    animator->Update(1.0f);
    // Leaves a trigger and a float pending, so that Rebind has more to clear than the pose.
    animator->SetTrigger("Dead");
    animator->SetFloat("Speed", 4.0f);
    // Restores the rest pose and clears the parameters but keeps the clips, since the next death
    // works without adding the fall again.
    animator->Rebind();
    ExpectNear(T().LocalPosition(), {0.0f, 1.0f, 0.0f});
    EXPECT_LT(AngleBetween(T().LocalRotation(), Engine::IdentityRotation()), 0.01f);
    EXPECT_FALSE(animator->IsTriggerSet("Dead"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);

    animator->SetTrigger("Dead");  // dies again
    animator->Update(1.0f);
    // The second fall starts from the standing height, 1.0 - 0.4 = 0.6. Had the fallen pose become
    // the rest, it would end at 0.2.
    ExpectNear(T().LocalPosition(), {0.0f, 0.6f, 0.0f});
}

}  // namespace
