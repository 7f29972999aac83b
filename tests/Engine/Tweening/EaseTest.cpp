/*
 * Checks the easing curves as plain functions of time, with no tween or runtime involved. One test
 * pins the two ends of the curves, one compares inner points with values worked out by hand, and
 * one passes the optional third argument that alters OutBack and Flash.
 */
#include "Engine/Tweening/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Ease;
using Engine::EaseValue;

constexpr float EPS = 1e-5f;

// Kept by hand: a curve missing here skips the endpoint test.
const std::vector<Ease> ALL_EASES = {Ease::Linear,   Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad, Ease::InOutSine,
                                     Ease::OutCubic, Ease::OutBack,  Ease::InBounce,  Ease::OutBounce, Ease::Flash};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : ALL_EASES) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, EPS);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, EPS);
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, InnerPointsFollowTheirCurves) {
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. InBounce is OutBounce turned round, so the two
    // values at 0.5 add up to 1: 0.234375 + 0.765625.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end before settling
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBounce, 0.25f, 0.0273438f},
        {Ease::Flash, 1.0f / 6.0f, 0.5f},  // three runs: up, down, up
        {Ease::Flash, 1.0f / 3.0f, 1.0f},
        {Ease::Flash, 0.5f, 0.5f},
        {Ease::Flash, 2.0f / 3.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " t " << c.t);
        // Looser than EPS because some expected values are rounded decimals.
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(EaseTest, ParametersChangeOvershootAndFlashCount) {
    // No overshoot: OutBack becomes OutCubic.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.0f), 0.875f, EPS);
    // An even number of runs ends where it started; one run is a straight line.
    EXPECT_NEAR(EaseValue(Ease::Flash, 1.0f, 2.0f), 0.0f, EPS);
    // With two runs the middle is the peak: up until 0.5, then back down.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, 2.0f), 1.0f, EPS);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.3f, 1.0f), 0.3f, EPS);
}

}  // namespace
