/*
 * Treats the player's balls as a queue: firing takes from the front and a returning ball joins the
 * back. A replacement request waits until a ball with the matching id returns and then puts
 * another kind in its place. Most tests compare the queue as a string of ids, front to back.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Support/PlayerBuilders.h"
#include "Support/AllocationCounter.h"

namespace {

using Game::BallsData;
using GameTest::MakeBall;

std::string Queue(const BallsData& balls) {
    std::string out;
    for (const auto* ball : balls.Balls()) out += ball->ID();
    return out;
}

class BallsDataTest : public ::testing::Test {
protected:
    // The fixture owns the descriptors and the queue hands back the same pointers, so they are
    // declared ahead of it and outlive it.
    std::unique_ptr<Game::BallDescriptor> a = MakeBall("A");
    std::unique_ptr<Game::BallDescriptor> b = MakeBall("B");
    std::unique_ptr<Game::BallDescriptor> c = MakeBall("C");
    BallsData balls;
};

TEST_F(BallsDataTest, FiringRotatesTheLoadout) {
    balls.AddBalls(*a);
    balls.AddBalls(*b);
    balls.AddBalls(*c);

    const Game::IBallDescriptor* fired = balls.GetBall();
    EXPECT_EQ(fired, a.get());
    EXPECT_EQ(Queue(balls), "BC");
    balls.AddBalls(*fired);
    EXPECT_EQ(Queue(balls), "BCA");
}

// Balls go round between the gun and the field all run long: once the queue has held its
// loadout, firing and returning them keeps the order and allocates nothing.
TEST_F(BallsDataTest, CyclingTheLoadoutKeepsItsOrderWithoutAllocating) {
    ASSERT_TRUE(TestSupport::AllocationCountingInstalled());
    balls.AddBalls(*a);
    balls.AddBalls(*b);
    balls.AddBalls(*c);
    // Two balls go out and come back before counting begins, so the queue has already done the
    // same moves as the loop. This turns ABC into CAB.
    const Game::IBallDescriptor* out[2] = {balls.GetBall(), balls.GetBall()};
    balls.AddBalls(*out[0]);
    balls.AddBalls(*out[1]);
    TestSupport::AllocationCounter allocations;
    for (int shot = 0; shot < 1000; ++shot) {
        const Game::IBallDescriptor* first = balls.GetBall();
        const Game::IBallDescriptor* second = balls.GetBall();
        balls.AddBalls(*first);
        balls.AddBalls(*second);
    }
    EXPECT_EQ(allocations.Count(), 0);
    // Counting stops here because the checks below build strings, which may allocate.
    allocations.Pause();
    EXPECT_EQ(balls.Count(), 3);
    // Each shot turns the queue by one place, and 2002 = 3 * 667 + 1, which leaves ABC turned
    // once.
    EXPECT_EQ(Queue(balls), "BCA") << "ABC turned by 2002 shots";
}

TEST_F(BallsDataTest, OneReplacementConvertsOneReturningBall) {
    balls.RequestReplaceBall(*a, *b);
    balls.AddBalls(*a);
    balls.AddBalls(*a);
    // The first returning A uses up the request and becomes B; the second finds none pending and
    // stays A.
    EXPECT_EQ(Queue(balls), "BA");
    EXPECT_EQ(balls.PendingReplacements(), 0);
}

TEST_F(BallsDataTest, ReplacementWaitsForItsKind) {
    balls.RequestReplaceBall(*a, *b);
    balls.AddBalls(*c);
    EXPECT_EQ(Queue(balls), "C");
    // A returning C matches no request, so it joins unchanged and the request stays pending for
    // the next A.
    EXPECT_EQ(balls.PendingReplacements(), 1);
    balls.AddBalls(*a);
    EXPECT_EQ(Queue(balls), "CB");
}

TEST_F(BallsDataTest, ReplacementMatchesByIdNotByDescriptor) {
    auto otherA = MakeBall("A");
    balls.RequestReplaceBall(*a, *c);
    balls.AddBalls(*otherA);
    EXPECT_EQ(Queue(balls), "C");
}

TEST_F(BallsDataTest, RepeatedRequestsForOneKindEachConvertOneBall) {
    // Two replacement picks before any ball came back: both count.
    balls.RequestReplaceBall(*a, *b);
    // Requests for the same kind are served oldest first: the first A becomes B, the second C, and
    // the third comes back as itself.
    balls.RequestReplaceBall(*a, *c);
    balls.AddBalls(*a);
    balls.AddBalls(*a);
    balls.AddBalls(*a);
    EXPECT_EQ(Queue(balls), "BCA");
}

TEST_F(BallsDataTest, EmptyQueue) {
    Engine::Log::SetConsoleEnabled(false);
    EXPECT_FALSE(balls.HasAnyBall());
    // An empty queue yields null and not a ball, so a caller has to ask HasAnyBall first or check
    // the result.
    EXPECT_EQ(balls.GetBall(), nullptr);
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
