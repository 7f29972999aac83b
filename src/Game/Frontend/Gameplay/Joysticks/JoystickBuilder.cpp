/*
 * Assembles the move and aim joysticks from nested UI elements and attaches the widget that drives
 * them. In both, one element takes the pointer and carries the widget, while the ring, knob and
 * rim are decorations that let presses through. The move joystick listens on an invisible area and
 * moves its base inside it; the aim joystick is its own target.
 */
#include "Game/Frontend/Gameplay/Joysticks/JoystickBuilder.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Frontend/Gameplay/Joysticks/DebugMovement.h"
#include "Game/Frontend/Gameplay/Joysticks/FloatingJoystickWidget.h"
#include "Game/Frontend/Gameplay/Joysticks/InputWidgetStyle.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickWidget.h"

namespace Game {
namespace {

using Engine::UI::ImageShape;
using Style = InputWidgetStyle;

void Ring(Engine::SceneObject& owner) {
    // The size of 0 is a placeholder, since stretching ties the ring to the owner's size.
    Engine::SceneObject& ring = Style::Element(owner, "Ring", 0.0f);
    ring.GetComponent<Engine::UI::UIRect>()->StretchToParent();
    Style::Decoration(ring, ImageShape::Ring, Style::RING);
}

Engine::UI::UIRect& Knob(Engine::SceneObject& owner, float size) {
    Engine::SceneObject& knob = Style::Element(owner, "Knob", size);
    Style::Decoration(knob, ImageShape::Circle, Style::KNOB);
    // A child of the knob, so the rim moves with it when a widget sets the knob's position.
    Engine::SceneObject& rim = Style::Element(knob, "Rim", 0.0f);
    rim.GetComponent<Engine::UI::UIRect>()->StretchToParent();
    Style::Decoration(rim, ImageShape::Ring, Style::KNOB_RIM, Style::KNOB_RIM_THICKNESS);
    return *knob.GetComponent<Engine::UI::UIRect>();
}

}  // namespace

FloatingJoystickWidget& JoystickBuilder::BuildMove(Engine::SceneObject& parent, const MoveJoystickConfig& data) {
    Engine::SceneObject& area = Style::Element(parent, "MoveJoystick", 0.0f);
    auto& areaRect = *area.GetComponent<Engine::UI::UIRect>();
    areaRect.SetAnchors(data.areaAnchorMin, data.areaAnchorMax);
    // A zero size delta leaves the area exactly as large as the span between its anchors.
    areaRect.SetSizeDelta(Engine::Vector2(0.0f));
    // An invisible surface: the base may land anywhere on it.
    Style::Shape(area, ImageShape::Rectangle, Engine::Color::Clear());

    Engine::SceneObject& base = Style::Element(area, "Base", data.baseSize);
    base.GetComponent<Engine::UI::UIRect>()->SetAnchoredPosition(data.restPosition);
    Style::Decoration(base, ImageShape::Circle, Style::BASE_FILL);
    Ring(base);
    Engine::UI::UIRect& knob = Knob(base, data.knobSize);

    // The widget sits on the area, which is the raycast target, because the base ignores presses.
    auto& widget = area.AddComponent<FloatingJoystickWidget>(JoystickType::PlayerMove, data.deadZone, data.outputSubdivision,
                                                             *base.GetComponent<Engine::UI::UIRect>(), knob);
    widget.SetIdleOpacity(data.idleOpacity);
    if (data.keyboard) area.AddComponent<DebugMovement>(widget);
    return widget;
}

JoystickWidget& JoystickBuilder::BuildAim(Engine::SceneObject& parent, const AimJoystickConfig& data) {
    Engine::SceneObject& o = Style::Element(parent, "AimJoystick", data.size);
    auto& rect = *o.GetComponent<Engine::UI::UIRect>();
    // Equal anchors pin the element to one point, so it keeps data.size, and JoystickWidget takes
    // half of that as the knob's reach: 300 gives 150.
    rect.SetAnchors(data.anchor, data.anchor);
    rect.SetAnchoredPosition(data.position);
    // The base disc is the pointer target: the whole circle's square takes the thumb.
    Style::Shape(o, ImageShape::Circle, Style::BASE_FILL);
    Ring(o);
    Engine::UI::UIRect& knob = Knob(o, data.knobSize);
    return o.AddComponent<JoystickWidget>(JoystickType::PlayerAim, data.deadZone, knob);
}

}  // namespace Game
