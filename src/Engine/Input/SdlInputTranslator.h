#pragma once

#include <cstdint>
#include <map>

#include <SDL.h>

#include "Engine/Core/Math.h"
#include "Engine/Input/Key.h"

namespace Engine {

class Input;

// Turns SDL events into Input calls: window coordinates (points, origin top left) become pixels with
// the origin at the lower left; each finger gets its own pointer id (1, 2, ... reusing freed ids);
// the left mouse button is pointer 0. SDL reports a touch a second time as mouse events (and may
// report the mouse as touch); those copies are dropped so one finger is one pointer.
class SdlInputTranslator {
public:
    // Window size in points and drawable size in pixels (they differ on high-DPI screens).
    void SetMetrics(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // Returns true when the event was input (and handled).
    bool Translate(const SDL_Event& event, Input& input);
    static Key MapKey(SDL_Keycode code);

    Vector2 MouseToScreen(int x, int y) const;
    Vector2 FingerToScreen(float x, float y) const;
    int ActiveFingerCount() const { return static_cast<int>(_fingers.size()); }

private:
    int FingerPointer(SDL_FingerID finger, bool create);

    int _windowWidth = 1, _windowHeight = 1;
    int _drawableWidth = 1, _drawableHeight = 1;
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace Engine
