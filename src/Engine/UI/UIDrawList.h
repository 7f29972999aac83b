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
class UIRect;

struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    GroupState group;
};

struct SelectableState {
    Selectable* selectable = nullptr;
    bool groupsInteractable = true;
};

// What one walk of the canvases found. It stays right until the UI's structure changes (see
// DrawListVersion), so the UI walks the tree only then and lays out and draws from the lists.
struct DrawList {
    std::vector<Canvas*> roots;  // the root canvases in drawing order
    std::vector<UIRect*> rects;  // every active rectangle, parents before children
    std::vector<DrawItem> items;
    std::vector<SelectableState> selectables;
};

// Walks the runtime's root canvases in drawing order (each depth first, parents before children,
// later siblings on top), lays out every active rectangle on the way, and lists the enabled
// graphics of active objects with the group state above them. Pointer raycasts read the items
// backwards. Buffers are reused.
void CollectDrawItems(const Runtime& runtime, DrawList& list);

// Grows whenever the draw list may be out of date: a UI component (canvas, rectangle, graphic,
// selectable, canvas group) enabled, disabled or destroyed, which also covers objects activated or
// deactivated; a canvas group's settings or a canvas's order or mode changed. Reparenting is
// tracked by Transform::HierarchyVersion.
unsigned DrawListVersion();
void MarkDrawListChanged();

}  // namespace Engine::UI
