/*
 * Keeps a number within a range and mirrors it into the anchors of a fill and a handle rectangle.
 * Changes of value, limits or rounding go through Set, which clamps, stores, redraws and then
 * notifies; direction and rectangle changes only redraw. Pointer input runs the other way: a
 * screen point becomes a 0..1 share of the track, and SetNormalizedValue turns that into a value.
 */
#include "Engine/UI/Slider.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Engine::UI {

namespace {

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int Axis(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }

}  // namespace

float Slider::Clamped(float value) const {
    // Sorting the limits lets them be given in either order: min 10 with max 0 still clamps to
    // 0..10.
    const float lo = std::fmin(_min, _max), hi = std::fmax(_min, _max);
    float v = value < lo ? lo : (value > hi ? hi : value);
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamped(value);
    const bool changed = v != _value;
    _value = v;
    // Runs even when the value stays, because a new limit moves its position: value 5 goes from
    // 0.5 to 0.25 when the maximum rises from 10 to 20.
    UpdateVisuals();
    // Comes last, so listeners read the stored value and find the rectangles already moved.
    if (changed && notify) OnValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float min) {
    _min = min;
    Set(_value, true);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    if (_max == _min) return 0.0f;
    // With swapped limits both differences are negative and the share still comes out right: min
    // 10, max 0, value 4 gives -6 / -10 = 0.6.
    return Clamp01((_value - _min) / (_max - _min));
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Lerp(_min, _max, Clamp01(normalized))); }

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(UIRect* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(UIRect* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Axis(_direction);
    const bool reversed = Reversed(_direction);
    if (UIRect* fill = _fillRect.Get()) {
        Vector2 min(0.0f), max(1.0f);
        // A reversed fill grows from the far end: a share of 0.25 covers 0.75..1 on the axis,
        // while the other axis keeps the full 0..1.
        if (reversed)
            min[axis] = 1.0f - n;
        else
            max[axis] = n;
        fill->SetAnchors(min, max);
    }
    if (UIRect* handle = _handleRect.Get()) {
        Vector2 min(0.0f), max(1.0f);
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // The handle or fill moves inside its parent, so that parent is the track.
    const UIRect* track = nullptr;
    if (UIRect* handle = _handleRect.Get()) track = handle->ParentRect();
    if (UIRect* fill = _fillRect.Get(); !track && fill) track = fill->ParentRect();
    if (!track) track = Object().GetComponent<UIRect>();
    if (!track) return;
    Vector2 local;
    if (!track->ScreenPointToLocal(screenPoint, local)) return;
    const LocalRect r = track->Rect();
    const int axis = Axis(_direction);
    const float length = r.Size()[axis];
    // Written as a negation so that a NaN length is turned away along with zero.
    if (!(length > 0.0f)) return;
    // For a track starting at -50 with length 200, local 0 gives 0.25, or 0.75 once reversed.
    float n = Clamp01((local[axis] - r.Min()[axis]) / length);
    if (Reversed(_direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    UpdateVisuals();
}

}  // namespace Engine::UI
