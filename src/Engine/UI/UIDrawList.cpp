#include "Engine/UI/UIDrawList.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIRect.h"

namespace Engine::UI {

namespace {

unsigned g_drawListVersion = 1;

void Walk(SceneObject& object, Canvas& canvas, GroupState state, DrawList& list) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->Enabled())
            state = group->Apply(state);
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (auto* rect = dynamic_cast<UIRect*>(c)) {
            rect->ApplyLayout();
            list.rects.push_back(rect);
        } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            if (graphic->Enabled()) list.items.push_back({graphic, &canvas, state});
        } else if (auto* selectable = dynamic_cast<Selectable*>(c)) {
            if (selectable->Enabled()) list.selectables.push_back({selectable, state.interactable});
        }
    }
    // A handler may not change the hierarchy during the walk, but index access keeps it safe anyway.
    const auto& children = object.GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i]->Object(), canvas, state, list);
}

}  // namespace

void CollectDrawItems(const Runtime& runtime, DrawList& list) {
    list.rects.clear();
    list.items.clear();
    list.selectables.clear();
    Canvas::RootCanvases(runtime, list.roots);
    for (Canvas* canvas : list.roots) {
        canvas->PlaceRoot();
        Walk(canvas->Object(), *canvas, GroupState{}, list);
    }
}

unsigned DrawListVersion() { return g_drawListVersion; }

void MarkDrawListChanged() { ++g_drawListVersion; }

}  // namespace Engine::UI
