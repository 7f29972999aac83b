#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace TestSupport {

// An RGB picture, rows from the top, 3 bytes a pixel.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    bool Empty() const { return rgb.empty(); }
    unsigned char* At(int x, int y) { return rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3; }
    const unsigned char* At(int x, int y) const { return const_cast<Image*>(this)->At(x, y); }
};

// Empty when the file is missing or not a picture.
Image LoadPng(const std::filesystem::path& file);
bool SavePng(const std::filesystem::path& file, const Image& image);
// Each 2 x 2 block averaged into one pixel (an odd last row or column is dropped).
Image HalfSize(const Image& image);

struct ImageDifference {
    bool sameSize = false;
    long differing = 0;  // pixels with a channel off by more than the tolerance
    long total = 0;
    int largest = 0;  // the largest channel difference anywhere
    double Share() const { return total ? static_cast<double>(differing) / static_cast<double>(total) : 1.0; }
};

// A pixel differs when one of its channels is off by more than `channelTolerance`.
ImageDifference Compare(const Image& expected, const Image& actual, int channelTolerance);
// The actual picture greyed and dimmed, its differing pixels in magenta, for a person to look at.
Image DifferenceImage(const Image& expected, const Image& actual, int channelTolerance);

}  // namespace TestSupport
