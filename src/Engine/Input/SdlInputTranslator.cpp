/*
 * Translates SDL events into Inject calls on Input. Mouse and finger positions both become
 * drawable pixels with the origin at the lower left, using the sizes last given to SetMetrics.
 * Fingers get small pointer ids through _fingers, kept from touch to lift. Translate returns true
 * for input it recognizes, even when it drops the event, and false for what it leaves to the
 * caller.
 */
#include "Engine/Input/SdlInputTranslator.h"

#include <algorithm>

#include "Engine/Input/Input.h"

namespace Engine {

void SdlInputTranslator::SetMetrics(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // Kept at 1 or more because MouseToScreen divides by the window size.
    _windowWidth = std::max(1, windowWidth);
    _windowHeight = std::max(1, windowHeight);
    _drawableWidth = std::max(1, drawableWidth);
    _drawableHeight = std::max(1, drawableHeight);
}

// With an 800 x 600 window and a 1600 x 1200 drawable, the point (10, 0) maps to (20, 1198): 10 *
// 2 and (600 - 1 - 0) * 2.
Vector2 SdlInputTranslator::MouseToScreen(int x, int y) const {
    const float sx = static_cast<float>(_drawableWidth) / static_cast<float>(_windowWidth);
    const float sy = static_cast<float>(_drawableHeight) / static_cast<float>(_windowHeight);
    // Row 0 of the window is the top row of pixels, which is row height - 1 from the bottom.
    return {static_cast<float>(x) * sx, static_cast<float>(_windowHeight - 1 - y) * sy};
}

Vector2 SdlInputTranslator::FingerToScreen(float x, float y) const {
    return {x * static_cast<float>(_drawableWidth), (1.0f - y) * static_cast<float>(_drawableHeight)};
}

// Returns the finger's pointer id, or -1 if it has none and create is false. Ids start at 1
// because 0 is the mouse; with 1 and 3 in use, a new finger gets 2.
int SdlInputTranslator::FingerPointer(SDL_FingerID finger, bool create) {
    if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
    if (!create) return -1;
    int id = 1;  // the smallest id no held finger uses
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == id; })) ++id;
    _fingers[finger] = id;
    return id;
}

bool SdlInputTranslator::Translate(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can synthesize mouse events from touches. The finger events already cover those,
            // so taking both would report one touch as two pointers.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            if (e.button.button != SDL_BUTTON_LEFT) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.InjectPointerDown(Input::MOUSE_POINTER_ID, MouseToScreen(e.button.x, e.button.y));
            else
                input.InjectPointerUp(Input::MOUSE_POINTER_ID, MouseToScreen(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.InjectPointerMove(Input::MOUSE_POINTER_ID, MouseToScreen(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const Vector2 p = FingerToScreen(e.tfinger.x, e.tfinger.y);
            const int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;  // motion or lift of a finger we never saw go down
            if (e.type == SDL_FINGERDOWN) {
                input.InjectPointerDown(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                input.InjectPointerMove(id, p);
            } else {
                input.InjectPointerUp(id, p);
                // Frees the id for the next touch. The Up is already queued, so a later Down with
                // the same id is applied after it.
                _fingers.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;
            const Key key = MapKey(e.key.keysym.sym);
            if (key == Key::Unknown) return true;
            if (e.type == SDL_KEYDOWN)
                input.InjectKeyDown(key);
            else
                input.InjectKeyUp(key);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.InjectFocusLost();
                // Input lifts every pointer when it applies the focus loss, so the map is emptied
                // to match. Later motion of those fingers finds no id and is dropped until they
                // touch again.
                _fingers.clear();
                return true;
            }
            return false;
        default:
            return false;
    }
}

Key SdlInputTranslator::MapKey(SDL_Keycode code) {
    // Letters, digits and F1 to F12 are each consecutive in SDL's keycodes and in Key, so a range
    // maps by offset; reordering Key would break this.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        default: return Key::Unknown;
    }
}

}  // namespace Engine
