#pragma once

namespace Engine {

// Lets a depth buffer go uncleared for several frames. Each frame after a clear draws its depth
// into its own slice of the depth range, nearer than the slices of the frames before it, so what
// those frames left always lies behind and never hides anything; the buffer is cleared again once
// the slices are used up. A software rasteriser spends about as much on clearing a depth buffer
// as on drawing a layer of the screen; each slice keeps 1/count of the buffer's precision.
class DepthSlices {
public:
    // With one slice the buffer is cleared every frame and the whole range is used.
    explicit DepthSlices(int count);

    struct Frame {
        bool clear = true;  // clear the depth buffer (to the far value, 1) before drawing
        double nearValue = 0.0, farValue = 1.0;  // the depth range to draw with
    };
    // The next frame into this depth buffer (any id that tells the buffers drawn into apart) of
    // this size. Another buffer, or this one at another size, holds nothing defined for the
    // slices, so it is cleared.
    Frame Next(unsigned buffer, int width, int height);

private:
    int _count;
    int _slice;
    unsigned _buffer = 0;
    int _width = -1, _height = -1;
};

}  // namespace Engine
