#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Game/Backend/Gameplay/Configs/Player/ControlType.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Text;
}

namespace Game {

class PlayerController;

// The aim scheme menu: a toggle that opens a panel of four scheme buttons. Each scheme shows the
// widgets it reads: the aim joystick (Joystick), the touch surface with its marker (Touch), the drag
// surface (Drag), the drag surface and the crosshair (DragCrosshair).
class AimModeChangerView : public Engine::Component {
public:
    struct Objects {
        PlayerController* playerController = nullptr;
        Engine::SceneObject* modeSelectionMenu = nullptr;
        Engine::SceneObject* joystickObject = nullptr;
        Engine::SceneObject* anchorObject = nullptr;
        Engine::SceneObject* dragObject = nullptr;
        // The crosshair, shown with the anchor in the crosshair scheme only (the touch scheme's
        // anchor is its marker). Optional.
        Engine::SceneObject* crosshairObject = nullptr;
    };

    AimModeChangerView(Objects objects, ControlType startScheme);

    // The panel of scheme buttons, when it is built after the view (its buttons call the view).
    void SetModeSelectionMenu(Engine::SceneObject& menu);

    void ToggleMenu();
    void SetModeJoystick();
    void SetModeAnchor();
    void SetDragMode();
    void SetDragCrosshair();
    // The scheme's button handler, by scheme.
    void SetMode(ControlType type);
    // The next scheme after the current one, in enumeration order.
    void CycleMode();

    bool MenuShown() const;
    // A label that names the scheme in force (on the toggle); optional.
    void SetSchemeLabel(Engine::UI::Text& label);
    // The short name a scheme's button and the label show.
    static const char* SchemeName(ControlType type);

protected:
    void OnFirstFrame() override;

private:
    void Show(bool joystick, bool anchor, bool drag, bool crosshair);
    void ShowLabel(ControlType type);

    Engine::Ref<PlayerController> _playerController;
    Engine::Ref<Engine::SceneObject> _modeSelectionMenu;
    Engine::Ref<Engine::SceneObject> _joystickObject;
    Engine::Ref<Engine::SceneObject> _anchorObject;
    Engine::Ref<Engine::SceneObject> _dragObject;
    Engine::Ref<Engine::SceneObject> _crosshairObject;
    Engine::Ref<Engine::UI::Text> _schemeLabel;
    ControlType _startScheme;
};

}  // namespace Game
