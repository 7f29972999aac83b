#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

GroupState CanvasGroup::Apply(const GroupState& inherited) const {
    const GroupState base = _ignoreParentGroups ? GroupState{} : inherited;
    return {base.alpha * _alpha, base.interactable && _interactable, base.blocksRaycasts && _blocksRaycasts};
}

GroupState CanvasGroup::Resolve(const SceneObject& object) {
    GroupState state;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->Object().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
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
