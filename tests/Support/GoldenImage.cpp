/*
 * Loads and saves pictures as tightly packed RGB bytes, halves them and compares them pixel by
 * pixel. Compare gives the numbers to judge by, DifferenceImage the picture to look at. Both use
 * LargestChannelDifference with the same strict test against the tolerance, so for pictures of
 * equal size they agree on which pixels differ.
 */
#include "Support/GoldenImage.h"

#include <algorithm>
#include <cstdlib>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace TestSupport {

Image LoadPng(const std::filesystem::path& file) {
    Image image;
    int channels = 0;
    // The final 3 makes stb convert to RGB whatever the file holds; channels receives the file's
    // own number, which is not needed.
    unsigned char* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 3);
    if (!pixels) return {};
    image.rgb.assign(pixels, pixels + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    stbi_image_free(pixels);
    return image;
}

bool SavePng(const std::filesystem::path& file, const Image& image) {
    return !image.Empty() && stbi_write_png(file.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3) != 0;
}

Image HalfSize(const Image& image) {
    Image half;
    half.width = image.width / 2;
    half.height = image.height / 2;
    half.rgb.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 3);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int sum = image.At(2 * x, 2 * y)[c] + image.At(2 * x + 1, 2 * y)[c] + image.At(2 * x, 2 * y + 1)[c] +
                                image.At(2 * x + 1, 2 * y + 1)[c];
                // Adding 2 first rounds to the nearest value, halves upwards: a sum of 101 gives
                // 25, a sum of 102 gives 26. The largest sum, 1020, gives 255 and still fits the
                // byte.
                half.At(x, y)[c] = static_cast<unsigned char>((sum + 2) / 4);
            }
    return half;
}

namespace {

int LargestChannelDifference(const unsigned char* a, const unsigned char* b) {
    // The bytes become int before the subtraction, so 89 - 100 is -11 and counts as 11 instead of
    // wrapping.
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

}  // namespace

ImageDifference Compare(const Image& expected, const Image& actual, int channelTolerance) {
    ImageDifference d;
    d.sameSize = expected.width == actual.width && expected.height == actual.height && !expected.Empty();
    // total is still 0 here, so Share returns 1.0, a complete mismatch. Two empty pictures end
    // here too.
    if (!d.sameSize) return d;
    d.total = static_cast<long>(expected.width) * expected.height;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const int off = LargestChannelDifference(expected.At(x, y), actual.At(x, y));
            d.largest = std::max(d.largest, off);
            d.differing += off > channelTolerance ? 1 : 0;
        }
    return d;
}

Image DifferenceImage(const Image& expected, const Image& actual, int channelTolerance) {
    Image diff = actual;
    const bool comparable = expected.width == actual.width && expected.height == actual.height;
    for (int y = 0; y < diff.height; ++y)
        for (int x = 0; x < diff.width; ++x) {
            unsigned char* p = diff.At(x, y);
            // comparable comes first because expected may have no pixel at this place when the
            // sizes differ.
            if (comparable && LargestChannelDifference(expected.At(x, y), actual.At(x, y)) > channelTolerance) {
                p[0] = 255, p[1] = 0, p[2] = 255;
                continue;
            }
            // Dividing the sum by 9 gives a third of the average: 90, 90, 90 becomes 30 and white
            // becomes 85.
            const auto grey = static_cast<unsigned char>((p[0] + p[1] + p[2]) / 9);
            p[0] = p[1] = p[2] = grey;
        }
    return diff;
}

}  // namespace TestSupport
