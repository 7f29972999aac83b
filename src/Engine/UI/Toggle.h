#pragma once

#include "Engine/Core/ObjectBase.h"
#include "Engine/Events/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Graphic;

// An on/off switch flipped by a click; its check graphic is enabled exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* CheckGraphic() const { return _check.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void Set(bool on, bool notify);

    bool _isOn = false;
    Ref<Graphic> _check;
};

}  // namespace Engine::UI
