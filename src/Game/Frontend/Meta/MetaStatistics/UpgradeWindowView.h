#pragma once

#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class Button;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine

namespace Game {

class MetaStatisticWidget;

// What the menu's and the run's upgrade windows share: a group shown and hidden as one, a close
// button, the upgrade cards and an animator whose "OnOpen" trigger pops the window in.
class UpgradeWindowView : public Engine::Component {
public:
    static const int ON_OPEN;

    struct Widgets {
        Engine::UI::CanvasGroup* _group = nullptr;
        Engine::UI::Button* _closeButton = nullptr;
        std::vector<MetaStatisticWidget*> _stats;
        Engine::Animator* _animator = nullptr;
    };
    void SetWidgets(Widgets widgets) { _widgets = std::move(widgets); }
    const Widgets& Parts() const { return _widgets; }
    // Something of the screen behind that the open window would cut (the menu's title): hidden while open.
    void SetHiddenWhileOpen(Engine::SceneObject* object) { _hiddenWhileOpen = object; }

    void Open();
    void Close() { Setup(false); }
    // Visible, usable and blocking the pointer, or none of these.
    void Setup(bool value);
    bool IsOpen() const { return _open; }

protected:
    Widgets _widgets;

private:
    bool _open = false;
    Engine::SceneObject* _hiddenWhileOpen = nullptr;
};

}  // namespace Game
