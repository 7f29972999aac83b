#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Engine/Core/RuntimeSystem.h"
#include "Engine/Events/Event.h"
#include "Engine/Input/Key.h"
#include "Engine/Input/PointerEvent.h"

namespace Engine {

// Pointers and keys. Back ends (and tests, and headless drivers) feed raw events through the
// Inject... calls at any time; they queue up and are applied at the start of the next frame
// (BeforeFrame), in arrival order. So everything in one frame sees the same input state.
//
// Pointer routing: subscribe to OnPointer. It fires once per pointer event during BeforeFrame, in
// arrival order, before any component's update runs:
//   Down  when a finger touches or the left mouse button goes down,
//   Drag  when a pressed pointer moves (only if its position changed),
//   Up    when it lifts (also for every held pointer when the window loses focus).
// Each finger keeps one pointer id from Down to Up; the mouse is pointer MOUSE_POINTER_ID.
class Input : public RuntimeSystem {
public:
    static constexpr int MOUSE_POINTER_ID = 0;

    struct Pointer {
        int id;
        Vector2 position;
        Vector2 pressPosition;
    };

    // The input system of the current runtime, or null when it has none.
    static Input* Current();

    void InjectPointerDown(int pointerId, Vector2 position);
    // Moves a held pointer (a drag); for the mouse with no button held it only updates MousePosition.
    void InjectPointerMove(int pointerId, Vector2 position);
    void InjectPointerUp(int pointerId, Vector2 position);
    void InjectKeyDown(Key key);
    void InjectKeyUp(Key key);
    // Lifts every held pointer and key (focus lost).
    void InjectReleaseAll();
    // The window lost the focus: lifts everything as InjectReleaseAll does, and LostFocus() is true
    // for the frame that applies it (a game pauses then).
    void InjectFocusLost();

    void BeforeFrame(Runtime& runtime) override;

    Event<const PointerEvent&> OnPointer;

    // Held pointers, in the order they went down.
    const std::vector<Pointer>& Pointers() const { return _pointers; }
    const Pointer* FindPointer(int pointerId) const;
    bool IsPointerDown(int pointerId) const { return FindPointer(pointerId) != nullptr; }
    Vector2 MousePosition() const { return _mousePosition; }
    // A mouse has reported where it is; on a touch screen none ever does, and nothing is under
    // a mouse there.
    bool HasMouse() const { return _hasMouse; }

    bool GetKey(Key key) const { return _keys[Index(key)].held; }
    // Went down (up) during the input read at the start of this frame.
    bool GetKeyDown(Key key) const { return _keys[Index(key)].down; }
    bool GetKeyUp(Key key) const { return _keys[Index(key)].up; }
    // The window lost the focus during the input read at the start of this frame.
    bool LostFocus() const { return _lostFocus; }

    // "Horizontal" (Left/A to Right/D) and "Vertical" (Down/S to Up/W), in [-1, 1]. GetAxis eases toward
    // the keys at AXIS_SENSITIVITY per second (snapping through zero on a reversal) and back to zero at
    // AXIS_GRAVITY per second; GetAxisRaw is -1, 0 or 1. Other names read 0.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    static constexpr float AXIS_SENSITIVITY = 3.0f;
    static constexpr float AXIS_GRAVITY = 3.0f;

private:
    enum class RawKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, ReleaseAll, FocusLost };
    struct Raw {
        RawKind kind;
        int pointerId;
        Vector2 position;
        Key key;
    };
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    enum Axis { AXIS_HORIZONTAL, AXIS_VERTICAL, AXIS_COUNT };

    static size_t Index(Key key) { return static_cast<size_t>(key) < KEY_COUNT ? static_cast<size_t>(key) : 0; }
    static int AxisIndex(std::string_view name);
    float RawAxis(int axis) const;
    void Apply(const Raw& raw);
    void Release(size_t pointerIndex, Vector2 position);
    void SetMousePosition(Vector2 position) {
        _mousePosition = position;
        _hasMouse = true;
    }

    std::vector<Raw> _queue;
    std::vector<Raw> _applying;
    std::vector<Pointer> _pointers;
    Vector2 _mousePosition{0.0f};
    bool _hasMouse = false;
    std::array<KeyState, KEY_COUNT> _keys{};
    std::array<float, AXIS_COUNT> _axes{};
    bool _lostFocus = false;
};

}  // namespace Engine
