/*
 * Holds a subtree's opacity and pointer flags and combines them with those of the groups above.
 * Apply works downwards, one group over an inherited state, while Resolve climbs from an object to
 * the root and gathers the same product itself.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIDrawList.h"

namespace Engine::UI {

// The UI reads the groups each frame, so a change to them needs no new walk of the tree.
void CanvasGroup::SetShown(bool shown) {
    SetAlpha(shown ? 1.0f : 0.0f);
    SetInteractable(shown);
    SetBlocksRaycasts(shown);
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
void CanvasGroup::SetInteractable(bool interactable) { _interactable = interactable; }
void CanvasGroup::SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
void CanvasGroup::SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }
void CanvasGroup::OnCreate() { MarkDrawListChanged(); }
void CanvasGroup::OnDestruction() { MarkDrawListChanged(); }

GroupState CanvasGroup::Apply(const GroupState& inherited) const {
    // A default GroupState is neutral (alpha 1, both flags true), so ignoring parents leaves just
    // this group's values. Enabled() is not tested here, unlike in Resolve.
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
        // Stops only after all groups on this object are counted. Alphas of 0.5 here and 0.5 on
        // the parent give 0.25, or 0.5 if this group ignores its parents.
        if (stop) break;
    }
    return state;
}

}  // namespace Engine::UI
