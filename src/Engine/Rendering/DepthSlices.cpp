#include "Engine/Rendering/DepthSlices.h"

#include <algorithm>

namespace Engine {

DepthSlices::DepthSlices(int count) : _count(std::max(1, count)), _slice(_count) {}

DepthSlices::Frame DepthSlices::Next(unsigned buffer, int width, int height) {
    if (buffer != _buffer || width != _width || height != _height) {
        _buffer = buffer;
        _width = width;
        _height = height;
        _slice = _count;
    }
    Frame frame;
    if (++_slice >= _count) _slice = 0;
    frame.clear = _slice == 0;
    // Slice 0 is the farthest, [1 - 1/count, 1]; each later one lies just in front of the last.
    const double sliceWidth = 1.0 / static_cast<double>(_count);
    frame.farValue = _slice == 0 ? 1.0 : 1.0 - sliceWidth * _slice;
    frame.nearValue = _slice + 1 == _count ? 0.0 : 1.0 - sliceWidth * (_slice + 1);
    return frame;
}

}  // namespace Engine
