#pragma once

#include "Engine/Events/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

// Fires OnClick when a pointer goes down and comes up over it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    // A click from code (keyboard shortcuts, tests); ignored when not interactable.
    void Click();
};

}  // namespace Engine::UI
