/*
 * Checks bursts of particles from launch to expiry: count, motion, fading, visibility and time
 * scaling. Play spawns a burst, after which particles age either through the runtime's steps or
 * through a direct Simulate call, and AppendInstances turns the live ones into what is drawn. The
 * time scale is global, so the test that changes it also restores it.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace {

using namespace Engine;

constexpr float FRAME = 1.0f / 60.0f;

// Equal minimum and maximum lifetimes remove the randomness, so a test knows when the whole burst
// expires.
ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.burstCount = count;
    s.lifetimeMin = s.lifetimeMax = lifetime;
    return s;
}

TEST(ParticleSystemTest, BurstSpawnsAtThePositionAndDiesAfterItsLifetime) {
    Runtime runtime;
    auto& ps = runtime.CreateObject("Sparks").AddComponent<ParticleSystem>(Burst(25, 0.5f));
    // The object is moved before Play because particles take their starting position at launch.
    ps.GetTransform().SetPosition({3, 1, 7});
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    ASSERT_EQ(ps.ParticleCount(), 25);
    for (const auto& p : ps.Particles()) EXPECT_EQ(p.position, Vector3(3, 1, 7));
    for (int i = 0; i < 27; ++i) runtime.Step(FRAME);  // 0.45 s
    EXPECT_EQ(ps.ParticleCount(), 25);
    // That makes 31 frames, or about 0.517 s, just beyond the lifetime. The system then counts as
    // stopped without any call to stop it.
    for (int i = 0; i < 4; ++i) runtime.Step(FRAME);  // past 0.5 s
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST(ParticleSystemTest, LifetimesAndSpeedsStayInsideTheirRanges) {
    Runtime runtime;
    ParticleSettings s;
    s.burstCount = 200;
    s.lifetimeMin = 0.2f, s.lifetimeMax = 0.6f;
    s.speedMin = 1.0f, s.speedMax = 3.0f;
    s.spreadAngle = 30.0f;
    s.gravity = Vector3(0.0f);
    auto& ps = runtime.CreateObject("Sparks").AddComponent<ParticleSystem>(s);
    ps.Play();
    // Both start outside the range of 0.2 to 0.6 on the far side, so the first particle replaces
    // them.
    float shortest = 1.0f, longest = 0.0f;
    for (const auto& p : ps.Particles()) {
        shortest = std::min(shortest, p.lifetime), longest = std::max(longest, p.lifetime);
        // Dividing the upward part of the velocity by the speed gives the cosine of the angle from
        // up, which must be at least cos(30) = 0.866.
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 1.0f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
        // Within 30 degrees of the object's up.
        EXPECT_GE(p.velocity.y / speed, std::cos(glm::radians(30.0f)) - 1e-4f);
    }
    EXPECT_GE(shortest, 0.2f);
    EXPECT_LE(longest, 0.6f);
    EXPECT_LT(shortest, 0.3f) << "lifetimes should spread over the range";
    EXPECT_GT(longest, 0.5f);
}

TEST(ParticleSystemTest, GravityColourAndSizeChangeOverLife) {
    Runtime runtime;
    ParticleSettings s = Burst(1, 1.0f);
    // With no launch speed, gravity alone moves the particle.
    s.speedMin = s.speedMax = 0.0f;
    s.gravity = {0, -10, 0};
    s.startColor = Color::Red();
    s.endColor = Color::Blue().WithAlpha(0.0f);
    s.startSize = 1.0f, s.endSize = 0.0f;
    auto& ps = runtime.CreateObject("Drop").AddComponent<ParticleSystem>(s);
    ps.Play();
    // Half of the one-second life passes, so every faded value should be midway: size from 1 to 0,
    // red from 1 to 0, blue from 0 to 1 and alpha from 1 to 0 all give 0.5. The fall is about 1.25
    // by the exact formula, hence the loose bound of -1.
    ps.Simulate(0.5f);
    ASSERT_EQ(ps.ParticleCount(), 1);
    EXPECT_LT(ps.Particles()[0].position.y, -1.0f);
    std::vector<ParticleInstance> drawn;
    ps.AppendInstances(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].size, 0.5f, 1e-5f);
    EXPECT_NEAR(drawn[0].color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(drawn[0].color.b, 0.5f, 1e-5f);
    EXPECT_NEAR(drawn[0].color.a, 0.5f, 1e-5f);
}

TEST(ParticleSystemTest, HiddenSystemsNeitherPlayNorKeepParticles) {
    Runtime runtime;
    auto& ps = runtime.CreateObject("Sparks").AddComponent<ParticleSystem>(Burst(10, 5.0f));
    ps.Play();
    EXPECT_EQ(ps.ParticleCount(), 10);
    ps.Object().SetActive(false);
    // Hiding drops the particles at once, without a step, and Play does nothing while hidden.
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.Play();
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.Object().SetActive(true);
    ps.Play();
    ps.Play();  // a replay adds to a running burst, up to the cap
    EXPECT_EQ(ps.ParticleCount(), 20);
    ps.Settings().maxParticles = 25;
    ps.Play();
    // The burst asks for 10 more on top of 20, but the cap leaves room for 5. The setting is
    // changed on a live system and applies at the next Play.
    EXPECT_EQ(ps.ParticleCount(), 25);
}

TEST(ParticleSystemTest, PausedTimeFreezesUnlessUnscaled) {
    Runtime runtime;
    auto& scaled = runtime.CreateObject("a").AddComponent<ParticleSystem>(Burst(5, 0.1f));
    ParticleSettings s = Burst(5, 0.1f);
    s.useUnscaledTime = true;
    auto& unscaled = runtime.CreateObject("b").AddComponent<ParticleSystem>(s);
    scaled.Play();
    unscaled.Play();
    Time::SetTimeScale(0.0f);
    // Twelve frames are 0.2 s, twice the lifetime, so the unscaled burst is gone while the scaled
    // one has not aged.
    for (int i = 0; i < 12; ++i) runtime.Step(FRAME);
    EXPECT_EQ(scaled.ParticleCount(), 5);
    EXPECT_EQ(unscaled.ParticleCount(), 0);
    // The checks above are EXPECT and not ASSERT, so this line runs even if one fails and later
    // tests do not start with time frozen.
    Time::SetTimeScale(1.0f);
}

}  // namespace
