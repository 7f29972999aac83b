/*
 * Turns queued raw input into per-frame state. The Inject calls only append to _queue; BeforeFrame
 * clears the last frame's key edges, applies the queue in order through Apply, then eases the axes
 * toward the held keys. Apply fires OnPointer as it goes, so handlers run in the middle of the
 * batch and see the state as of their own event, not of the whole frame.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Engine {

Input* Input::Current() { return Runtime::HasCurrent() ? Runtime::Current().GetSystem<Input>() : nullptr; }

void Input::InjectPointerDown(int pointerId, Vector2 position) {
    _queue.push_back({RawKind::PointerDown, pointerId, position, Key::Unknown});
}
void Input::InjectPointerMove(int pointerId, Vector2 position) {
    _queue.push_back({RawKind::PointerMove, pointerId, position, Key::Unknown});
}
void Input::InjectPointerUp(int pointerId, Vector2 position) {
    _queue.push_back({RawKind::PointerUp, pointerId, position, Key::Unknown});
}
void Input::InjectKeyDown(Key key) { _queue.push_back({RawKind::KeyDown, 0, {}, key}); }
void Input::InjectKeyUp(Key key) { _queue.push_back({RawKind::KeyUp, 0, {}, key}); }
void Input::InjectReleaseAll() { _queue.push_back({RawKind::ReleaseAll, 0, {}, Key::Unknown}); }
void Input::InjectFocusLost() { _queue.push_back({RawKind::FocusLost, 0, {}, Key::Unknown}); }

const Input::Pointer* Input::FindPointer(int pointerId) const {
    for (const Pointer& p : _pointers)
        if (p.id == pointerId) return &p;
    return nullptr;
}

// Takes the pointer out of the list before firing, so a handler already finds it lifted. The copy
// is needed because the erase invalidates the element.
void Input::Release(size_t index, Vector2 position) {
    const Pointer p = _pointers[index];
    _pointers.erase(_pointers.begin() + static_cast<std::ptrdiff_t>(index));
    OnPointer.Invoke({p.id, PointerPhase::Up, position, position - p.position, p.pressPosition});
}

void Input::Apply(const Raw& raw) {
    auto held = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == raw.pointerId; });
    const size_t index = static_cast<size_t>(held - _pointers.begin());
    switch (raw.kind) {
        case RawKind::PointerDown:
            if (raw.pointerId == MOUSE_POINTER_ID) SetMousePosition(raw.position);
            if (held != _pointers.end()) return;  // already down: a duplicate press changes nothing
            _pointers.push_back({raw.pointerId, raw.position, raw.position});
            OnPointer.Invoke({raw.pointerId, PointerPhase::Down, raw.position, {0.0f, 0.0f}, raw.position});
            return;
        case RawKind::PointerMove: {
            // Comes before the held check so that a mouse moving with no button pressed still
            // updates the position.
            if (raw.pointerId == MOUSE_POINTER_ID) SetMousePosition(raw.position);
            if (held == _pointers.end() || held->position == raw.position) return;
            const Vector2 delta = raw.position - held->position;
            held->position = raw.position;
            const Pointer p = *held;  // a handler may inject or read pointers; the event is a copy
            OnPointer.Invoke({p.id, PointerPhase::Drag, p.position, delta, p.pressPosition});
            return;
        }
        case RawKind::PointerUp:
            if (raw.pointerId == MOUSE_POINTER_ID) SetMousePosition(raw.position);
            if (held != _pointers.end()) Release(index, raw.position);
            return;
        case RawKind::KeyDown: {
            KeyState& k = _keys[Index(raw.key)];
            // The edge is set only on a real change, so a repeated press does not raise it again.
            // A press and release in one batch leave held false with down and up both true, so a
            // short tap is still seen for one frame.
            if (!k.held) k.down = true;
            k.held = true;
            return;
        }
        case RawKind::KeyUp: {
            KeyState& k = _keys[Index(raw.key)];
            if (k.held) k.up = true;
            k.held = false;
            return;
        }
        case RawKind::FocusLost:
            _lostFocus = true;
            [[fallthrough]];
        // Each pointer lifts at its own last position, so its Up has a zero delta; the last one
        // pressed lifts first.
        case RawKind::ReleaseAll:
            while (!_pointers.empty()) Release(_pointers.size() - 1, _pointers.back().position);
            for (KeyState& k : _keys) {
                if (k.held) k.up = true;
                k.held = false;
            }
            return;
    }
}

void Input::BeforeFrame(Runtime&) {
    for (KeyState& k : _keys) k.down = k.up = false;
    _lostFocus = false;
    // Handlers may inject more input; it waits for the next frame.
    _applying.swap(_queue);
    // Injecting from a handler grows the other vector, so this iteration stays valid. Clearing
    // afterwards makes the next swap hand back an empty queue.
    for (const Raw& raw : _applying) Apply(raw);
    _applying.clear();
    // Index sends Unknown and out-of-range keys to slot 0; wiping it after the batch keeps them
    // from reading as held.
    _keys[0] = {};

    const float dt = Time::UnscaledDeltaTime();
    for (int a = 0; a < AXIS_COUNT; ++a) {
        float& value = _axes[static_cast<size_t>(a)];
        // With a 0.1 second step, holding Right takes the axis from 0 to 0.3 and then 0.6.
        // Switching to Left at 0.6 resets it to 0 and reaches -0.3 in the same frame.
        const float target = RawAxis(a);
        if (target == 0.0f) {
            value = MoveTowards(value, 0.0f, AXIS_GRAVITY * dt);
        } else {
            if (value * target < 0.0f) value = 0.0f;  // reversing snaps through zero
            value = MoveTowards(value, target, AXIS_SENSITIVITY * dt);
        }
    }
}

int Input::AxisIndex(std::string_view name) {
    if (name == "Horizontal") return AXIS_HORIZONTAL;
    if (name == "Vertical") return AXIS_VERTICAL;
    return -1;
}

float Input::RawAxis(int axis) const {
    auto held = [&](Key a, Key b) { return GetKey(a) || GetKey(b); };
    // Opposite keys held together cancel to 0, which BeforeFrame eases like no key at all. An
    // index other than AXIS_HORIZONTAL reads as vertical, so callers reject -1 first.
    if (axis == AXIS_HORIZONTAL) return (held(Key::Right, Key::D) ? 1.0f : 0.0f) - (held(Key::Left, Key::A) ? 1.0f : 0.0f);
    return (held(Key::Up, Key::W) ? 1.0f : 0.0f) - (held(Key::Down, Key::S) ? 1.0f : 0.0f);
}

float Input::GetAxis(std::string_view name) const {
    const int a = AxisIndex(name);
    return a < 0 ? 0.0f : _axes[static_cast<size_t>(a)];
}

float Input::GetAxisRaw(std::string_view name) const {
    const int a = AxisIndex(name);
    return a < 0 ? 0.0f : RawAxis(a);
}

}  // namespace Engine
