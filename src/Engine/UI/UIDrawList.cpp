#include "Engine/UI/UIDrawList.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIRect.h"

namespace Engine::UI {

namespace {

void Walk(SceneObject& object, Canvas& canvas, GroupState state, std::vector<DrawItem>& items,
          std::vector<SelectableState>* selectables) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->Enabled())
            state = group->Apply(state);
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (auto* rect = dynamic_cast<UIRect*>(c)) {
            rect->ApplyLayout();
        } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            if (graphic->Enabled()) items.push_back({graphic, &canvas, state});
        } else if (auto* selectable = dynamic_cast<Selectable*>(c)) {
            if (selectables && selectable->Enabled()) selectables->push_back({selectable, state.interactable});
        }
    }
    // A handler may not change the hierarchy during the walk, but index access keeps it safe anyway.
    const auto& children = object.GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i]->Object(), canvas, state, items, selectables);
}

}  // namespace

void CollectDrawItems(const Runtime& runtime, std::vector<DrawItem>& items, std::vector<SelectableState>* selectables) {
    items.clear();
    if (selectables) selectables->clear();
    for (Canvas* canvas : Canvas::RootCanvases(runtime)) {
        canvas->PlaceRoot();
        Walk(canvas->Object(), *canvas, GroupState{}, items, selectables);
    }
}

}  // namespace Engine::UI
