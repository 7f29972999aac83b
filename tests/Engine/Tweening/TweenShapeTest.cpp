/*
 * Checks what the different kinds of tween write to their target: moves, single-axis scales,
 * jumps, punches, rotations and values behind a getter and setter. Each test sets a start state,
 * advances by hand and compares the result with geometry or arithmetic done in the test. Motions
 * with an inner shape are sampled in many small steps, so that peaks, swings and total turns can
 * be measured as well as end points. Tests that check exact points on the way set a linear ease;
 * those that look only at the end or at a peak can leave it out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenFixture.h"

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::RotateMode;
using Engine::Tween;
using Engine::Vector3;
using TweenTesting::EPS;

class TweenShapeTest : public TweenTesting::TweenFixture {};

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = EPS) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Signed change of an angle, folded into (-180, 180].
float Unwrap(float from, float to) {
    // From 170 to -170 the difference is -340, which folds to +20: the short way across the seam.
    float d = to - from;
    while (d > 180.0f) d -= 360.0f;
    while (d <= -180.0f) d += 360.0f;
    return d;
}

TEST_F(TweenShapeTest, MoveUsesWorldPositionsAndMoveLocalLocalOnes) {
    Engine::SceneObject& parent = runtime.CreateObject("parent");
    // The offset parent makes world and local x differ by 10, so mixing them up would show.
    parent.GetTransform().SetPosition(Vector3(10, 0, 0));
    T().SetParent(&parent.GetTransform(), false);
    Tween::Move(T(), Vector3(1, 0, 0), 1.0f);
    Advance(1.0f);
    ExpectNear(T().Position(), Vector3(1, 0, 0));
    Tween::MoveLocal(T(), Vector3(2, 0, 0), 1.0f);
    Advance(1.0f);
    ExpectNear(T().Position(), Vector3(12, 0, 0));
}

TEST_F(TweenShapeTest, OneAxisScaleKeepsTheOtherAxes) {
    T().SetLocalScale(Vector3(1, 2, 3));
    Tween::ScaleX(T(), 5.0f, 1.0f).SetEase(Ease::Linear);
    Tween::ScaleZ(T(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    // Both tweens write the same scale in the same pass, so each must leave the other axes as it
    // finds them: x is halfway from 1 to 5, z halfway from 3 to 1.
    ExpectNear(T().LocalScale(), Vector3(3, 2, 2));
    Advance(0.5f);
    ExpectNear(T().LocalScale(), Vector3(5, 2, 1));
}

struct JumpCase {
    int jumps;
    float t;
    float expectedY;  // above the straight path
};

TEST_F(TweenShapeTest, JumpHopsAboveThePathAndLandsOnTheEnd) {
    // Each hop is a parabola of height 1.5: a quarter into a single hop gives 1.5 * 4 * 0.25 *
    // 0.75 = 1.125. With two hops, 0.5 is the landing between them, hence 0.
    const JumpCase cases[] = {
        {1, 0.5f, 1.5f}, {1, 0.25f, 1.125f}, {2, 0.25f, 1.5f}, {2, 0.5f, 0.0f}, {2, 0.75f, 1.5f}, {3, 1.0f / 6.0f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps at " << c.t);
        // A start height of 2 shows that the hop is added to the path and not measured from zero.
        T().SetPosition(Vector3(0, 2, 0));
        auto jump = Tween::Jump(T(), Vector3(4, 2, -2), 1.5f, c.jumps, 1.0f).SetEase(Ease::Linear);
        Advance(c.t);
        EXPECT_NEAR(T().Position().y, 2.0f + c.expectedY, EPS);
        EXPECT_NEAR(T().Position().x, 4.0f * c.t, EPS);
        EXPECT_NEAR(T().Position().z, -2.0f * c.t, EPS);
        Advance(1.0f);
        ExpectNear(T().Position(), Vector3(4, 2, -2));
        EXPECT_FALSE(jump.IsAlive());
    }
}

TEST_F(TweenShapeTest, JumpApexIsTheJumpHeight) {
    // The knock-back: one hop of 0.2 one unit backwards, sampled frame by frame.
    T().SetPosition(Vector3(3, 0, 5));
    Tween::Jump(T(), Vector3(3, 0, 4), 0.2f, 1, 0.2f);
    float apex = 0.0f;
    for (int i = 0; i < 64; ++i) {
        Advance(0.2f / 64.0f);
        apex = std::max(apex, T().Position().y);
    }
    // The samples need not hit the top exactly, hence the wider tolerance.
    EXPECT_NEAR(apex, 0.2f, 1e-3f);
    ExpectNear(T().Position(), Vector3(3, 0, 4));
}

// One elasticity and whether the scale should dip clearly below its start.
struct PunchCase {
    float elasticity;
    bool swingsPastStart;
};

TEST_F(TweenShapeTest, PunchScaleSwingsAndReturnsToTheStart) {
    const PunchCase cases[] = {{1.0f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elasticity);
        T().SetLocalScale(Vector3(1, 1, 1));
        bool completed = false;
        Tween::PunchScale(T(), Vector3(0, 0, 0.9f), 0.2f, 10, c.elasticity)
            .SetEase(Ease::Linear)
            .OnComplete([&] { completed = true; });
        float lowest = 1.0f, highest = 1.0f;
        for (int i = 0; i < 210; ++i) {  // a few steps past the end: rounding must not leave it unfinished
            Advance(0.001f);
            lowest = std::min(lowest, T().LocalScale().z);
            highest = std::max(highest, T().LocalScale().z);
            EXPECT_NEAR(T().LocalScale().x, 1.0f, EPS);
        }
        EXPECT_TRUE(completed);
        ExpectNear(T().LocalScale(), Vector3(1, 1, 1));
        // The first swing must show most of the punch of 0.9 but never exceed it: 1 + 0.9 = 1.9 is
        // the limit.
        EXPECT_GT(highest, 1.5f);
        EXPECT_LE(highest, 1.9f + EPS);
        // More than 0.1 below the start counts as a swing to the other side. Full elasticity must
        // reach that and zero must not.
        EXPECT_EQ(lowest < 1.0f - 0.1f, c.swingsPastStart);
        EXPECT_GE(lowest, 1.0f - 0.9f - EPS);
    }
}

TEST_F(TweenShapeTest, PunchPositionAndRotationReturnToTheStart) {
    T().SetLocalPosition(Vector3(1, 2, 3));
    T().SetLocalEulerAngles(Vector3(0, 30, 0));
    const Engine::Quaternion startRotation = T().LocalRotation();
    Tween::PunchPosition(T(), Vector3(0, 1, 0), 0.5f);
    Tween::PunchRotation(T(), Vector3(0, 0, 45), 0.5f);
    // Sampled very early, since the punch is strongest near its beginning.
    Advance(0.01f);
    EXPECT_GT(T().LocalPosition().y, 2.5f);
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared; it is 1 only when the rotations agree.
    EXPECT_LT(std::abs(glm::dot(T().LocalRotation(), startRotation)), 0.9999f);
    Advance(0.05f, 10);
    ExpectNear(T().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(std::abs(glm::dot(T().LocalRotation(), startRotation)), 1.0f, EPS);
}

struct SpinCase {
    const char* name;
    RotateMode mode;
    Vector3 end;
    float expectedYaw;  // total signed turn about y
};

TEST_F(TweenShapeTest, RotationBeyond360InterpolatesTheAngles) {
    // Fast depends only on the final orientation: 720 is no turn at all, and 270 is reached by
    // turning -90. FastBeyond360 keeps the full signed angle.
    const SpinCase cases[] = {
        {"two turns", RotateMode::FastBeyond360, Vector3(0, 720, 0), 720.0f},
        {"one turn backwards", RotateMode::FastBeyond360, Vector3(0, -360, 0), -360.0f},
        {"shortest way ignores full turns", RotateMode::Fast, Vector3(0, 720, 0), 0.0f},
        {"shortest way", RotateMode::Fast, Vector3(0, 270, 0), -90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T().SetRotation(Engine::IdentityRotation());
        Tween::Rotate(T(), c.end, 2.0f, c.mode).SetEase(Ease::Linear);
        float yaw = 0.0f, total = 0.0f;
        // The end orientation cannot tell two turns from none, so the yaw is summed step by step.
        // Two turns over 128 steps are about 5.6 degrees each, far below the 180 at which Unwrap
        // would take the wrong way.
        for (int i = 0; i < 128; ++i) {
            Advance(2.0f / 128.0f);
            const Vector3 f = T().Forward();
            const float now = glm::degrees(std::atan2(f.x, f.z));
            total += Unwrap(yaw, now);
            yaw = now;
        }
        EXPECT_NEAR(total, c.expectedYaw, 0.01f);
    }
}

TEST_F(TweenShapeTest, LocalRotationBeyond360LoopsForever) {
    // A spinning ring: offset start, one full turn per cycle.
    T().SetLocalEulerAngles(Vector3(0, 0, 30));
    // From 30 to 390 is one full turn, so each restart begins in the orientation where the last
    // cycle ended.
    Tween::RotateLocal(T(), Vector3(0, 0, 390), 2.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Engine::INFINITE_LOOPS);
    Advance(0.5f, 9);  // two cycles and a quarter
    const Vector3 r = T().Right();
    // The quarter cycle adds 90 degrees to the starting 30.
    EXPECT_NEAR(glm::degrees(std::atan2(r.y, r.x)), 120.0f, 0.01f);
}

TEST_F(TweenShapeTest, LookAtTurnsTowardThePoint) {
    T().SetPosition(Vector3(1, 0, 1));
    Tween::LookAt(T(), Vector3(3, 0, 1), 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    // The object first faces +z and the point lies towards +x, so halfway is the diagonal between
    // them.
    ExpectNear(T().Forward(), glm::normalize(Vector3(1, 0, 1)));
    Advance(0.5f);
    ExpectNear(T().Forward(), Vector3(1, 0, 0));
    ExpectNear(T().Up(), Vector3(0, 1, 0));
}

// Holds a float, a vector and a colour, one for each value type tweened through a getter and
// setter.
class Widget : public Engine::Component {
public:
    float opacity = 1.0f;
    Vector3 offset{0.0f};
    Color tint = Color::White();
};

TEST_F(TweenShapeTest, ValueTweensGoThroughGetterAndSetter) {
    Widget& w = object.AddComponent<Widget>();
    Tween::To(w, [&] { return w.opacity; }, [&](float v) { w.opacity = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To(w, [&] { return w.offset; }, [&](const Vector3& v) { w.offset = v; }, Vector3(2, 4, 6), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To(w, [&] { return w.tint; }, [&](const Color& c) { w.tint = c; }, Color::Black().WithAlpha(0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Advance(0.25f);
    // A quarter of the way from 1 to 0. The colour fades from white to transparent black, so its
    // green and alpha match this.
    EXPECT_NEAR(w.opacity, 0.75f, EPS);
    ExpectNear(w.offset, Vector3(0.5f, 1, 1.5f));
    EXPECT_NEAR(w.tint.g, 0.75f, EPS);
    EXPECT_NEAR(w.tint.a, 0.75f, EPS);
    Advance(1.0f);
    EXPECT_NEAR(w.opacity, 0.0f, EPS);
    EXPECT_EQ(w.tint, Color::Black().WithAlpha(0.0f));
}

TEST_F(TweenShapeTest, AlphaTweenLeavesTheColourChannelsAlone) {
    Widget& w = object.AddComponent<Widget>();
    Tween::ToAlpha(w, [&] { return w.tint; }, [&](const Color& c) { w.tint = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    // The tween must read the current colour on each update and replace only its alpha; writing
    // back a colour stored at the start would undo this change.
    w.tint.r = 0.2f;  // changed by someone else mid-fade
    Advance(0.25f);
    EXPECT_NEAR(w.tint.r, 0.2f, EPS);
    EXPECT_NEAR(w.tint.a, 0.25f, EPS);
}

}  // namespace
