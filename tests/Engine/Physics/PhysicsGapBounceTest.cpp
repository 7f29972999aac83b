#include <cmath>

#include "PhysicsFixture.h"

namespace PhysicsTesting {
namespace {

// Bullet slows the bounce of a contact point found just before the surfaces meet (a small gap
// inside the contact margin) by gap / step. Whether a hit starts that way depends on where the
// ball happens to be at the tick before it, so these speeds, angles and sizes were picked because
// they showed it (up to 5 % lost per bounce); the swept speeds check that the cure keeps
// continuous collision working.
class PhysicsGapBounceTest : public PhysicsFixture {};

struct GapCase {
    float radius;
    float speed;
    float degrees;
};

TEST_F(PhysicsGapBounceTest, ElasticBallsKeepTheirSpeedWhateverTheGapBeforeAHit) {
    const GapCase cases[] = {
        {0.15f, 7.0f, 53.0f}, {0.15f, 7.0f, 71.0f}, {0.25f, 7.0f, 37.0f}, {0.25f, 7.0f, 53.0f},
        {0.25f, 3.5f, 23.0f}, {0.25f, 9.0f, 71.0f}, {0.15f, 30.0f, 53.0f}, {0.25f, 60.0f, 37.0f},
    };
    const float halfX = 3.0f, halfZ = 8.0f;
    WalledField(halfX, halfZ);
    for (const float scale : {0.5f, 1.0f, 2.0f, 5.0f})
        for (const GapCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", " << c.speed << " u/s at " << c.degrees
                                            << " deg, time scale " << scale);
            SetTimeScale(scale);
            const float a = glm::radians(c.degrees);
            Rigidbody& ball = Ball("ball", {0.3f, 0, -1.1f}, c.speed * Vector3(std::cos(a), 0, std::sin(a)), GamePhysics::BALL, c.radius);
            float slowest = c.speed, fastest = c.speed;
            bool inside = true;
            for (int i = 0, n = FramesFor(30.0f); i < n && inside; ++i) {
                Frames(1);
                const float speed = glm::length(ball.Velocity());
                slowest = std::min(slowest, speed);
                fastest = std::max(fastest, speed);
                const Vector3 p = ball.GetTransform().Position();
                inside = std::abs(p.x) < halfX && std::abs(p.z) < halfZ;
            }
            EXPECT_TRUE(inside);
            EXPECT_NEAR(slowest, c.speed, c.speed * 0.001f);
            EXPECT_NEAR(fastest, c.speed, c.speed * 0.001f);
            rt.Destroy(ball.Object());
            Frames(1);
        }
}

}  // namespace
}  // namespace PhysicsTesting
