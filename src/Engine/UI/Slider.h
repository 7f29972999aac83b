#pragma once

#include "Engine/Core/ObjectBase.h"
#include "Engine/Events/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class UIRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle (anchored to cover the
// filled share of its parent) and/or a handle (anchored at the value), and set by pressing or
// dragging along the slider when it is interactable.
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> OnValueChanged;

    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return _value; }
    // Clamped to [min, max] (and rounded with whole numbers); fires OnValueChanged on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    UIRect* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(UIRect* rect);
    UIRect* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(UIRect* rect);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

protected:
    void OnCreate() override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<UIRect> _fillRect;
    Ref<UIRect> _handleRect;
};

}  // namespace Engine::UI
