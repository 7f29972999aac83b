#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

// What the groups above an element allow.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Opacity and pointer behaviour for a whole subtree of UI elements. Nested groups multiply their
// alpha and combine their flags with AND, unless a group ignores the groups above it. A disabled
// group component has no effect.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    // Shown: opaque, interactable and blocking pointer rays; hidden: none of the three. How every
    // panel and window opens and closes.
    void SetShown(bool shown);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // This group applied over the state inherited from the groups above it.
    GroupState Apply(const GroupState& inherited) const;
    // The combined state of the enabled groups on `object` and its ancestors.
    static GroupState Resolve(const SceneObject& object);

protected:
    void OnCreate() override;
    void OnDestruction() override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI
