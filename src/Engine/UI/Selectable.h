#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine::UI {

class Graphic;

// Shared behaviour of controls: an interactable flag (combined with the canvas groups above), a
// pressed state, and tints of a target graphic (by default a graphic on the same object) for the
// normal, pressed and disabled looks.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr Color NORMAL_TINT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color PRESSED_TINT{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr Color DISABLED_TINT{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    void SetTints(const Color& normal, const Color& pressed, const Color& disabled);

    // Puts the tint for the current state on the target graphic; the renderer calls it each frame
    // with what the groups above allow.
    void RefreshTint(bool groupsInteractable);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestruction() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    mutable Graphic* _target = nullptr;
    mutable bool _targetSearched = false;
    Color _normal = NORMAL_TINT;
    Color _pressedTint = PRESSED_TINT;
    Color _disabled = DISABLED_TINT;
};

}  // namespace Engine::UI
