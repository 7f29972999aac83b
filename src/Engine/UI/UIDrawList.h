#pragma once

#include <vector>

#include "Engine/UI/CanvasGroup.h"

namespace Engine {
class Runtime;
}

namespace Engine::UI {

class Canvas;
class Graphic;
class Selectable;

struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    GroupState group;
};

struct SelectableState {
    Selectable* selectable = nullptr;
    bool groupsInteractable = true;
};

// Walks the runtime's root canvases in drawing order (each depth first, parents before children,
// later siblings on top), lays out every active rectangle on the way, and lists the enabled
// graphics of active objects with the group state above them. Pointer raycasts read the list
// backwards.
void CollectDrawItems(const Runtime& runtime, std::vector<DrawItem>& items,
                      std::vector<SelectableState>* selectables = nullptr);

}  // namespace Engine::UI
