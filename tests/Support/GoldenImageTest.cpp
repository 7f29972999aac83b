// The golden comparison itself: what counts as a changed pixel, and the half-size reduction the
// goldens are kept at.
#include <gtest/gtest.h>

#include "Support/GoldenImage.h"

namespace TestSupport {
namespace {

// Every byte gets the same value, so a test knows the whole picture before it changes a few
// channels.
Image Filled(int width, int height, unsigned char value) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, value);
    return image;
}

struct CompareCase {
    const char* name;
    int channel;  // which channel of pixel (1, 2) is moved
    // Added to the base value of 100, so it must stay within -100 to 155 to fit the byte.
    int by;
    long differing;
};

// The test uses a tolerance of 10, so 10 and 11 sit on either side of the limit. Together the rows
// touch all three channels.
const CompareCase COMPARE_CASES[] = {
    {"Identical", 0, 0, 0},
    {"AtTheToleranceIsTheSame", 2, 10, 0},
    {"OneAboveTheToleranceDiffers", 1, 11, 1},
    {"DarkerCountsToo", 0, -11, 1},
};

TEST(GoldenImage, APixelDiffersWhenAChannelIsOffByMoreThanTheTolerance) {
    for (const CompareCase& c : COMPARE_CASES) {
        const Image expected = Filled(4, 3, 100);
        Image actual = expected;
        actual.At(1, 2)[c.channel] = static_cast<unsigned char>(100 + c.by);
        const ImageDifference d = Compare(expected, actual, 10);
        EXPECT_TRUE(d.sameSize) << c.name;
        EXPECT_EQ(d.total, 12) << c.name;
        EXPECT_EQ(d.differing, c.differing) << c.name;
        // largest is reported even when it is within the tolerance: the row moved by 10 has no
        // differing pixel but a largest of 10.
        EXPECT_EQ(d.largest, c.by < 0 ? -c.by : c.by) << c.name;
        EXPECT_DOUBLE_EQ(d.Share(), static_cast<double>(c.differing) / 12.0) << c.name;
    }
}

TEST(GoldenImage, PicturesOfAnotherSizeOrNoneAtAllNeverMatch) {
    // Against 4 x 3 these are one row too many, one column too few, and no pixels at all.
    for (const Image& other : {Filled(4, 4, 100), Filled(3, 3, 100), Image{}}) {
        // No channel can be off by more than 255, so with this tolerance only the size can cause
        // the mismatch.
        const ImageDifference d = Compare(other, Filled(4, 3, 100), 255);
        EXPECT_FALSE(d.sameSize) << other.width << "x" << other.height;
        EXPECT_DOUBLE_EQ(d.Share(), 1.0);
    }
}

TEST(GoldenImage, HalfSizeAveragesEachBlockAndDropsAnOddEdge) {
    Image image = Filled(5, 3, 0);
    // The top-left block: 10, 20, 30, 41 average to 25.25, rounded to 25; the odd column and row go.
    image.At(0, 0)[0] = 10, image.At(1, 0)[0] = 20, image.At(0, 1)[0] = 30, image.At(1, 1)[0] = 41;
    image.At(3, 1)[1] = 255, image.At(2, 0)[1] = 1;  // the second block: (0 + 255 + 1 + 0) / 4 = 64
    // Column 4 and row 2 belong to no full block. If one of these were averaged in, a blue value
    // below would be 50 instead of 0.
    image.At(4, 0)[2] = 200, image.At(0, 2)[2] = 200;
    const Image half = HalfSize(image);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0)[0], 25);
    EXPECT_EQ(half.At(1, 0)[1], 64);
    EXPECT_EQ(half.At(0, 0)[2], 0);
    EXPECT_EQ(half.At(1, 0)[2], 0);
}

TEST(GoldenImage, TheDifferencePictureMarksExactlyTheChangedPixels) {
    const Image expected = Filled(3, 2, 90);
    Image actual = expected;
    // Red alone is off, by 110, and that is enough to mark the whole pixel.
    actual.At(2, 1)[0] = 200;
    const Image diff = DifferenceImage(expected, actual, 10);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const bool changed = x == 2 && y == 1;
            // An unchanged pixel of 90, 90, 90 is dimmed to 270 / 9 = 30; a changed one is
            // magenta, with red 255 and green 0.
            EXPECT_EQ(diff.At(x, y)[0], changed ? 255 : 30) << x << "," << y;
            EXPECT_EQ(diff.At(x, y)[1], changed ? 0 : 30) << x << "," << y;
        }
}

}  // namespace
}  // namespace TestSupport
