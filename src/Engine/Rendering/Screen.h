#pragma once

namespace Engine {

// Size of the drawable area in pixels. The windowed back end keeps it current; a headless run keeps
// the portrait default so UI layout and camera projections behave as on a phone.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Aspect() { return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f; }
    // Non-positive sizes are ignored (a minimised window reports 0 x 0).
    static void SetSize(int width, int height);
    static void Reset() { _width = DEFAULT_WIDTH, _height = DEFAULT_HEIGHT; }

private:
    static inline int _width = DEFAULT_WIDTH;
    static inline int _height = DEFAULT_HEIGHT;
};

}  // namespace Engine
