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

// A canvas group found by the walk, under the group nearest above it (-1: none).
struct GroupNode {
    CanvasGroup* group = nullptr;
    int parent = -1;
};

struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int groupNode = -1;  // the nearest group above the element, in DrawList::groups
    GroupState group;    // resolved by ResolveGroups
    bool shown = false;  // active and enabled at the last ResolveGroups
};

struct SelectableState {
    Selectable* selectable = nullptr;
    int groupNode = -1;
    bool groupsInteractable = true;  // resolved by ResolveGroups
};

// What one walk of the canvases found. It stays right until the UI's structure changes (see
// DrawListVersion), so the UI walks the tree only then and lays out and draws from the lists.
// Inactive and disabled elements are listed too, so that switching one on or off, or fading a
// group, costs nothing more than the frame's check of who is shown.
struct DrawList {
    std::vector<Canvas*> roots;  // the root canvases in drawing order
    std::vector<UIRect*> rects;  // every rectangle, parents before children
    std::vector<DrawItem> items;
    std::vector<SelectableState> selectables;
    std::vector<GroupNode> groups;  // parents before children
    std::vector<GroupState> groupStates;
};

// Walks the runtime's root canvases in drawing order (each depth first, parents before children,
// later siblings on top), lays out every active rectangle on the way, and lists every graphic,
// selectable and canvas group under them with the group above it. Pointer raycasts read the items
// backwards. Buffers are reused.
void CollectDrawItems(const Runtime& runtime, DrawList& list);
// The frame's state of the listed elements: which are shown and what their groups allow.
void ResolveGroups(DrawList& list);

// Grows whenever the draw list may be out of date: a UI component (canvas, rectangle, graphic,
// selectable, canvas group) added or destroyed; a root canvas enabled, disabled or changed in order
// or mode. Activation, enabling and group settings are read each frame instead. Reparenting is
// tracked by Transform::HierarchyVersion.
unsigned DrawListVersion();
void MarkDrawListChanged();

}  // namespace Engine::UI
