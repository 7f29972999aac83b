#pragma once

#include "Engine/Core/Component.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game {

// Marks the root of a scene's debug tools and holds their group; it has no behaviour of its own.
class DebugCanvas : public Engine::Component {
public:
    void SetGroup(Engine::UI::CanvasGroup& group) { _group = &group; }
    Engine::UI::CanvasGroup* Group() const { return _group; }

private:
    Engine::UI::CanvasGroup* _group = nullptr;
};

}  // namespace Game
