#pragma once

#include "Engine/Core/Component.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game {

// Shows and hides a UI panel by switching its group's opacity, interactivity and ray blocking
// together. Every panel starts hidden.
class PanelView : public Engine::Component {
public:
    // The group to switch; by default the one on this object (added if missing).
    void SetCanvasGroup(Engine::UI::CanvasGroup& group) { _canvasGroup = &group; }
    Engine::UI::CanvasGroup* CanvasGroup() const { return _canvasGroup; }

    void Show() { ChangeActive(true); }
    void Hide() { ChangeActive(false); }
    void ChangeActive(bool isActive);

protected:
    void OnCreate() override;

private:
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Game
