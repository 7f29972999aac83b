/*
 * Checks how a depth buffer is shared between successive frames by giving each one its own slice
 * of the range, so that it is cleared once per round instead of every frame. A change of buffer or
 * size starts a new round early.
 */
#include "Engine/Rendering/DepthSlices.h"

#include <gtest/gtest.h>

namespace {

using Engine::DepthSlices;

TEST(DepthSlicesTest, EachFrameUntilTheNextClearDrawsInFrontOfTheOnesBefore) {
    DepthSlices slices(4);
    // Two full rounds: the buffer is cleared on the first frame of each, and each later frame's
    // range lies wholly in front of (below) the one before, meeting it exactly.
    for (int round = 0; round < 2; ++round) {
        const DepthSlices::Frame first = slices.Next(0, 100, 200);
        EXPECT_TRUE(first.clear);
        EXPECT_DOUBLE_EQ(first.farValue, 1.0);
        double previousNear = first.nearValue;
        // Four slices are 0.25 each, handed out from far to near: 1 to 0.75, 0.75 to 0.5, 0.5 to
        // 0.25, and 0.25 to 0. The next call starts over with a clear.
        EXPECT_DOUBLE_EQ(previousNear, 0.75);
        for (int i = 1; i < 4; ++i) {
            const DepthSlices::Frame f = slices.Next(0, 100, 200);
            EXPECT_FALSE(f.clear) << "frame " << i;
            EXPECT_DOUBLE_EQ(f.farValue, previousNear) << "frame " << i;
            EXPECT_DOUBLE_EQ(f.farValue - f.nearValue, 0.25) << "frame " << i;
            previousNear = f.nearValue;
        }
        EXPECT_DOUBLE_EQ(previousNear, 0.0);
    }
}

TEST(DepthSlicesTest, AnotherBufferOrAnotherSizeIsClearedAtOnce) {
    struct Case {
        unsigned buffer;
        int width, height;
    };
    DepthSlices slices(4);
    slices.Next(0, 100, 200);
    // Two of four slices are used, so the clear in the first row below cannot come from the round
    // running out.
    slices.Next(0, 100, 200);
    // Each row changes one thing from the row before: width, height, buffer, then the buffer back
    // again. The return to buffer 0 must clear too, although its size is the same as when it was
    // last used.
    for (const Case& c : {Case{0, 120, 200}, Case{0, 120, 180}, Case{7, 120, 180}, Case{0, 120, 180}}) {
        const DepthSlices::Frame f = slices.Next(c.buffer, c.width, c.height);
        EXPECT_TRUE(f.clear) << c.buffer << " " << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(f.farValue, 1.0);
        EXPECT_FALSE(slices.Next(c.buffer, c.width, c.height).clear);
    }
}

TEST(DepthSlicesTest, OneSliceClearsEveryFrameOverTheWholeRange) {
    // Counts below one behave like a single slice.
    for (int count : {1, 0, -3}) {
        DepthSlices slices(count);
        for (int i = 0; i < 3; ++i) {
            const DepthSlices::Frame f = slices.Next(0, 10, 10);
            EXPECT_TRUE(f.clear) << count;
            EXPECT_DOUBLE_EQ(f.nearValue, 0.0) << count;
            EXPECT_DOUBLE_EQ(f.farValue, 1.0) << count;
        }
    }
}

}  // namespace
