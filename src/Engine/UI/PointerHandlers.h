#pragma once

#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// Interfaces a component implements to receive pointer events. The UI system finds the topmost
// raycast target under the pointer, then, for each interface, the nearest object (that element or
// one of its parents) holding an active component that implements it; every such component on that
// object is called. Drag and up go to the objects found at the press.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Called on release when the pointer is still over the same click handler it pressed.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
