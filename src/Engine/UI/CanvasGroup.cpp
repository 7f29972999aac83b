#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIDrawList.h"

namespace Engine::UI {

namespace {

// The draw list holds each element's group state; a change must reach it.
template <class T>
void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkDrawListChanged();
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { Set(_alpha, Clamp01(alpha)); }
void CanvasGroup::SetInteractable(bool interactable) { Set(_interactable, interactable); }
void CanvasGroup::SetBlocksRaycasts(bool blocks) { Set(_blocksRaycasts, blocks); }
void CanvasGroup::SetIgnoreParentGroups(bool ignore) { Set(_ignoreParentGroups, ignore); }
void CanvasGroup::OnEnable() { MarkDrawListChanged(); }
void CanvasGroup::OnDisable() { MarkDrawListChanged(); }
void CanvasGroup::OnDestruction() { MarkDrawListChanged(); }

GroupState CanvasGroup::Apply(const GroupState& inherited) const {
    const GroupState base = _ignoreParentGroups ? GroupState{} : inherited;
    return {base.alpha * _alpha, base.interactable && _interactable, base.blocksRaycasts && _blocksRaycasts};
}

GroupState CanvasGroup::Resolve(const SceneObject& object) {
    GroupState state;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& component : t->Object().Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component.get());
            if (!group || !group->Enabled()) continue;
            state.alpha *= group->_alpha;
            state.interactable = state.interactable && group->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace Engine::UI
