/*
 * Flattens the object trees under the root canvases into lists that can be used without walking
 * again. CollectDrawItems empties the lists, places each root canvas, walks it depth first and
 * finishes with ResolveGroups. ResolveGroups can also run alone on lists kept from before, since
 * it reads only activity and group settings. A global counter, raised by MarkDrawListChanged, lets
 * holders of a list notice that it has aged.
 */
#include "Engine/UI/UIDrawList.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIRect.h"

namespace Engine::UI {

namespace {

unsigned g_drawListVersion = 1;

void Walk(SceneObject& object, Canvas& canvas, int node, DrawList& list) {
    // Groups are found first, so they cover graphics and selectables on their own object whatever
    // the component order. A second group on the object nests under the first. node is a copy, so
    // siblings are unaffected.
    for (const auto& component : object.Components())
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            list.groups.push_back({group, node});
            node = static_cast<int>(list.groups.size()) - 1;
        }
    const bool active = object.ActiveInHierarchy();
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (auto* rect = dynamic_cast<UIRect*>(c)) {
            // Done before the walk descends, so a parent's layout is applied before its
            // children's.
            if (active) rect->ApplyLayout();
            list.rects.push_back(rect);
        } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            list.items.push_back({graphic, &canvas, node, GroupState{}, false});
        } else if (auto* selectable = dynamic_cast<Selectable*>(c)) {
            list.selectables.push_back({selectable, node, true});
        }
    }
    // A handler may not change the hierarchy during the walk, but index access keeps it safe anyway.
    const auto& children = object.GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i]->Object(), canvas, node, list);
}

}  // namespace

void CollectDrawItems(const Runtime& runtime, DrawList& list) {
    list.rects.clear();
    list.items.clear();
    list.selectables.clear();
    list.groups.clear();
    Canvas::RootCanvases(runtime, list.roots);
    for (Canvas* canvas : list.roots) {
        canvas->PlaceRoot();
        Walk(canvas->Object(), *canvas, -1, list);
    }
    ResolveGroups(list);
}

void ResolveGroups(DrawList& list) {
    // A group on an inactive object only covers inactive elements, so its own activity never matters.
    list.groupStates.resize(list.groups.size());
    for (size_t i = 0; i < list.groups.size(); ++i) {
        const GroupNode& n = list.groups[i];
        // Parents precede children in the list, so the state above is already resolved. A disabled
        // group passes it on unchanged.
        const GroupState above = n.parent >= 0 ? list.groupStates[static_cast<size_t>(n.parent)] : GroupState{};
        list.groupStates[i] = n.group->Enabled() ? n.group->Apply(above) : above;
    }
    auto state = [&list](int node) {
        return node >= 0 ? list.groupStates[static_cast<size_t>(node)] : GroupState{};
    };
    for (DrawItem& item : list.items) {
        item.shown = item.graphic->IsActiveAndEnabled();
        // A hidden item keeps its old group state, so that state counts only while shown is true.
        if (item.shown) item.group = state(item.groupNode);
    }
    for (SelectableState& s : list.selectables) s.groupsInteractable = state(s.groupNode).interactable;
}

unsigned DrawListVersion() { return g_drawListVersion; }

void MarkDrawListChanged() { ++g_drawListVersion; }

}  // namespace Engine::UI
