/*
 * Creates the on-screen controls and wires them to the controllers in dependency order. Build
 * makes the canvas and its input widgets first, because PlayerController and AimModeChangerView
 * receive pointers to them in their constructors. ModeMenu comes after the view, since its buttons
 * are bound to that view, and the finished menu is then handed back to it. Element, Label and
 * RoundButton are the small steps from which ModeMenu puts its objects together.
 */
#include "Game/Frontend/Gameplay/Player/PlayerInputBuilder.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"
#include "Game/Backend/Gameplay/Configs/Player/PlayerConfig.h"
#include "Game/Frontend/Gameplay/Aim/AimBuilder.h"
#include "Game/Frontend/Gameplay/Aim/CrossHairView.h"
#include "Game/Frontend/Gameplay/Aim/DragController.h"
#include "Game/Frontend/Gameplay/Aim/TouchController.h"
#include "Game/Frontend/Gameplay/Joysticks/FloatingJoystickWidget.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickBuilder.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickWidget.h"
#include "Game/Frontend/Gameplay/Player/AimModeChangerView.h"
#include "Game/Frontend/Gameplay/Player/ControlSchemeKeys.h"
#include "Game/Frontend/Gameplay/Player/JoysticksController.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/Player/PlayerController.h"

namespace Game {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using namespace Engine::UI;

// The HUD's look: dark rounded panels, light labels, one accent.
const Color PANEL = Color::FromBytes(14, 18, 32, 210);
const Color LABEL = Color::FromBytes(240, 244, 252);
const Color ACCENT = Color::FromBytes(120, 178, 255);

// Both anchors are the same point, so the element keeps the given size instead of stretching with
// its parent, and the position is an offset from that point.
SceneObject& Element(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    SceneObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    auto& rect = o.AddComponent<UIRect>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

// The text sits on its own child stretched over the owner, centred and unwrapped. It is no raycast
// target, so a press on the words still reaches the button underneath.
Text& Label(SceneObject& owner, const char* text, float size, const Color& color) {
    SceneObject& o = owner.GetScene().CreateObject("Label", &owner.GetTransform());
    o.AddComponent<UIRect>().StretchToParent();
    auto& label = o.AddComponent<Text>();
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.SetWordWrap(false);
    label.SetText(text);
    label.SetRaycastTarget(false);
    return label;
}

// Puts the image and the button on the same object and returns the button, so that the caller can
// bind OnClick. The corner radius is absolute; callers pass a fraction of the button's height to
// keep the shape at other sizes.
Button& RoundButton(SceneObject& o, const Color& fill, float corner) {
    auto& image = o.AddComponent<Image>();
    image.SetShape(ImageShape::RoundedRectangle);
    image.SetColor(fill);
    image.SetCornerRadius(corner);
    return o.AddComponent<Button>();
}

// The toggle and, beside it, the column of scheme buttons (hidden until the toggle opens it).
SceneObject& ModeMenu(SceneObject& canvas, const ModeMenuConfig& m, AimModeChangerView& view) {
    SceneObject& toggle = Element(canvas, "AimModeToggle", m.anchor, m.position, Vector2(m.toggleSize));
    RoundButton(toggle, PANEL, 0.3f * m.toggleSize).OnClick.Add<&AimModeChangerView::ToggleMenu>(&view);
    // The zero size is only a start value: StretchToParent on the next line makes the rim follow
    // the toggle's rect.
    SceneObject& ring = Element(toggle, "Rim", Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
    ring.GetComponent<UIRect>()->StretchToParent();
    auto& rim = ring.AddComponent<Image>();
    rim.SetShape(ImageShape::Ring);
    rim.SetColor(ACCENT);
    rim.SetRingThickness(6.0f);
    // The rim covers the toggle, so it must let presses through to it.
    rim.SetRaycastTarget(false);
    // The label starts empty, and the view keeps the reference to it.
    view.SetSchemeLabel(Label(toggle, "", 0.28f * m.toggleSize, LABEL));

    const float gap = 0.12f * m.optionSize.y;
    // Centre of the first option: half a toggle, the gap and half an option to the right of the
    // toggle's centre. With a toggle of 100 at x = 0 and options of 200 by 50, the gap is 6 and x
    // is 50 + 6 + 100 = 156.
    const Vector2 first{m.position.x + 0.5f * m.toggleSize + gap + 0.5f * m.optionSize.x, m.position.y};
    // The menu has no size of its own. It is an origin for the options, and one object to show or
    // hide them all together.
    SceneObject& menu = Element(canvas, "AimModeMenu", m.anchor, first, Vector2(0.0f));
    struct Option {
        const char* name;
        ControlType type;
        // The handler is a template argument of Add, so it has to be known at compile time. Each
        // row therefore brings its own captureless lambda, which converts to this plain function
        // pointer.
        void (*bind)(Button&, AimModeChangerView&);
    };
    const Option options[] = {
        {"Joystick", ControlType::Joystick,
         [](Button& b, AimModeChangerView& v) { b.OnClick.Add<&AimModeChangerView::SetModeJoystick>(&v); }},
        {"Touch", ControlType::Touch,
         [](Button& b, AimModeChangerView& v) { b.OnClick.Add<&AimModeChangerView::SetModeAnchor>(&v); }},
        {"Drag", ControlType::Drag,
         [](Button& b, AimModeChangerView& v) { b.OnClick.Add<&AimModeChangerView::SetDragMode>(&v); }},
        {"Crosshair", ControlType::DragCrosshair,
         [](Button& b, AimModeChangerView& v) { b.OnClick.Add<&AimModeChangerView::SetDragCrosshair>(&v); }},
    };
    // The first option is level with the toggle and the others go down from it: with a height of
    // 50 and a gap of 6, y runs 0, -56, -112, -168.
    float y = 0.0f;
    for (const Option& option : options) {
        SceneObject& o = Element(menu, option.name, Vector2(0.5f), {0.0f, y}, m.optionSize);
        option.bind(RoundButton(o, PANEL, 0.3f * m.optionSize.y), view);
        // The caption comes from SchemeName, while the name in the table only names the scene
        // object.
        Label(o, AimModeChangerView::SchemeName(option.type), m.fontSize, LABEL);
        y -= m.optionSize.y + gap;
    }
    menu.SetActive(false);
    return menu;
}

}  // namespace

// The camera may be null; the other arguments are required. The returned pointers refer to objects
// that live in the scene, and Parts does not own them.
PlayerInputBuilder::Parts PlayerInputBuilder::Build(Engine::Scene& scene, const InputConfig& input,
                                                    const PlayerConfig& data, PlayerAvatar& avatar,
                                                    Engine::Camera* camera) {
    SceneObject& canvasObject = scene.CreateObject("PlayerInput");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetReferenceResolution(Canvas::DEFAULT_REFERENCE_RESOLUTION);

    // Keep the order of these calls: the widgets are stacked as they are created, with the drag
    // surface at the back.
    DragController& drag = AimBuilder::BuildDragSurface(canvasObject);
    TouchController* touch = nullptr;
    if (camera) touch = &AimBuilder::BuildTouchSurface(canvasObject, input.touch, *camera, avatar.Object());
    FloatingJoystickWidget& move = JoystickBuilder::BuildMove(canvasObject, input.moveJoystick);
    JoystickWidget& aim = JoystickBuilder::BuildAim(canvasObject, input.aimJoystick);
    CrossHairView* crosshair = nullptr;
    if (camera) crosshair = &AimBuilder::BuildCrossHair(canvasObject, input.crossHair, *camera, avatar.Object());
    if (!camera) Engine::Log::Info("[Player] No camera in the scene: the touch and crosshair aim schemes are left out");

    // The controllers live on an object of their own, outside the canvas, so hiding the canvas
    // object does not deactivate them.
    SceneObject& controls = scene.CreateObject("PlayerControls");
    auto& joysticks = controls.AddComponent<JoysticksController>();
    joysticks.AddJoystickWidget(move.Object());
    joysticks.AddJoystickWidget(aim.Object());
    PlayerController::Sources sources;
    sources.joysticksController = &joysticks;
    sources.playerAvatar = &avatar;
    // Null without a camera, as is the crosshair below, so PlayerController has to cope with
    // either source being absent.
    sources.touchController = touch;
    sources.dragController = &drag;
    sources.crosshairView = crosshair;
    // The view below gets the same default scheme. The two must agree, or the menu would start on
    // another scheme than the one in use.
    auto& controller = controls.AddComponent<PlayerController>(sources, data.control.defaultControlType,
                                                              data.control.dragSensitivity);

    AimModeChangerView::Objects objects;
    objects.playerController = &controller;
    // Only the aim joystick is listed here. The move joystick is not tied to an aim scheme.
    objects.joystickObject = &aim.Object();
    objects.anchorObject = touch ? &touch->Object() : nullptr;
    objects.dragObject = &drag.Object();
    objects.crosshairObject = crosshair ? &crosshair->Object() : nullptr;
    auto& view = controls.AddComponent<AimModeChangerView>(objects, data.control.defaultControlType);
    // The view and its menu need each other: the buttons bind to an existing view, so the menu can
    // only be supplied afterwards through this setter.
    view.SetModeSelectionMenu(ModeMenu(canvasObject, data.modeMenu, view));
    controls.AddComponent<ControlSchemeKeys>(view);

    Parts parts;
    parts.canvas = &canvasObject;
    parts.controller = &controller;
    parts.modeView = &view;
    return parts;
}

}  // namespace Game
