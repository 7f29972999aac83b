#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Game {

class AimModeChangerView;

// Desk keys for the aim scheme menu: Tab moves to the next scheme, 1 to 4 pick one (Joystick,
// Touch, Drag, DragCrosshair), exactly as the menu's buttons do.
class ControlSchemeKeys : public Engine::Component {
public:
    explicit ControlSchemeKeys(AimModeChangerView& view);

protected:
    void EveryFrame() override;

private:
    Engine::Ref<AimModeChangerView> _view;
};

}  // namespace Game
