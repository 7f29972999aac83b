/*
 * Switches the player's aim scheme and keeps three things in step: the controller's control type,
 * the visible input widgets and the label text. Start-up and cycling go through SetMode, which
 * picks one method per scheme, and that method does all three. The referenced objects are checked
 * before use, so a missing controller, panel, widget or label is skipped while the rest still
 * changes.
 */
#include "Game/Frontend/Gameplay/Player/AimModeChangerView.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Game/Frontend/Gameplay/Player/PlayerController.h"

namespace Game {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

AimModeChangerView::AimModeChangerView(Objects objects, ControlType startScheme)
    : _playerController(objects.playerController),
      _modeSelectionMenu(objects.modeSelectionMenu),
      _joystickObject(objects.joystickObject),
      _anchorObject(objects.anchorObject),
      _dragObject(objects.dragObject),
      _crosshairObject(objects.crosshairObject),
      _startScheme(startScheme) {}

void AimModeChangerView::SetModeSelectionMenu(Engine::SceneObject& menu) { _modeSelectionMenu = &menu; }

void AimModeChangerView::SetSchemeLabel(Engine::UI::Text& label) { _schemeLabel = &label; }

// Every scene with the menu starts in the scheme of the scene data.
void AimModeChangerView::OnFirstFrame() { SetMode(_startScheme); }

bool AimModeChangerView::MenuShown() const {
    Engine::SceneObject* menu = _modeSelectionMenu.Get();
    // Reads the panel's own active flag, the same one ToggleMenu flips.
    return menu && menu->ActiveSelf();
}

void AimModeChangerView::ToggleMenu() {
    if (Engine::SceneObject* menu = _modeSelectionMenu.Get()) menu->SetActive(!menu->ActiveSelf());
}

// Sets all four widgets each time, so nothing from the previous scheme stays visible.
void AimModeChangerView::Show(bool joystick, bool anchor, bool drag, bool crosshair) {
    SetShown(_joystickObject, joystick);
    SetShown(_anchorObject, anchor);
    SetShown(_dragObject, drag);
    SetShown(_crosshairObject, crosshair);
}

const char* AimModeChangerView::SchemeName(ControlType type) {
    switch (type) {
        case ControlType::Joystick: return "STICK";
        case ControlType::Touch: return "TOUCH";
        case ControlType::Drag: return "DRAG";
        case ControlType::DragCrosshair: return "SIGHT";
    }
    // Reached only by a value outside the enumeration, which gives an empty label.
    return "";
}

void AimModeChangerView::ShowLabel(ControlType type) {
    if (Engine::UI::Text* label = _schemeLabel.Get()) label->SetText(SchemeName(type));
}

void AimModeChangerView::SetModeJoystick() {
    if (PlayerController* c = _playerController.Get()) c->SetControlTypeField(ControlType::Joystick);
    Show(true, false, false, false);
    ShowLabel(ControlType::Joystick);
}

void AimModeChangerView::SetModeAnchor() {
    if (PlayerController* c = _playerController.Get()) c->SetControlTypeField(ControlType::Touch);
    Show(false, true, false, false);
    ShowLabel(ControlType::Touch);
}

void AimModeChangerView::SetDragMode() {
    if (PlayerController* c = _playerController.Get()) c->SetControlTypeField(ControlType::Drag);
    Show(false, false, true, false);
    ShowLabel(ControlType::Drag);
}

void AimModeChangerView::SetDragCrosshair() {
    // Shown first: the crosshair's reset and floor point need it in place. The touch surface stays
    // hidden, or it would take the drags meant for the crosshair.
    Show(false, false, true, true);
    // Unlike the other three schemes, this one goes through ChangeControlType instead of
    // SetControlTypeField, and only after Show.
    if (PlayerController* c = _playerController.Get()) c->ChangeControlType(ControlType::DragCrosshair);
    ShowLabel(ControlType::DragCrosshair);
}

void AimModeChangerView::SetMode(ControlType type) {
    // A value outside the enumeration matches no case and leaves the current scheme in place.
    switch (type) {
        case ControlType::Joystick: return SetModeJoystick();
        case ControlType::Touch: return SetModeAnchor();
        case ControlType::Drag: return SetDragMode();
        case ControlType::DragCrosshair: return SetDragCrosshair();
    }
}

void AimModeChangerView::CycleMode() {
    PlayerController* c = _playerController.Get();
    // Without a controller the count starts from 0, so the scheme numbered 1 is chosen.
    const int current = c ? static_cast<int>(c->CurrentControlType()) : 0;
    // The remainder wraps the last scheme round to the first: with four schemes, 3 gives (3 + 1) %
    // 4 = 0.
    SetMode(static_cast<ControlType>((current + 1) % CONTROL_TYPE_COUNT));
}

}  // namespace Game
