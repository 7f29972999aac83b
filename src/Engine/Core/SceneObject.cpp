/*
 * Keeps an object's effective activation in step with its own flag and its ancestors, and its
 * scene membership in step with its parent. Switching the flag and changing the parent both end in
 * RefreshActiveInHierarchy, which reports a change to the runtime and then passes it down the
 * tree.
 */
#include "Engine/Core/SceneObject.h"

#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() = default;

Runtime& SceneObject::GetRuntime() const { return _scene->GetRuntime(); }

bool SceneObject::SetLayer(std::string_view layerName) {
    const int layer = Layers::NameToLayer(layerName);
    if (layer < 0) return false;
    SetLayer(layer);
    return true;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._object = this;
    _components.push_back(std::move(component));
    GetRuntime().ComponentAttached(c);
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.Parent();
    const bool now = _activeSelf && (!parent || parent->Object()._activeInHierarchy);
    // Children depend on this object only through this value, so an unchanged result ends the
    // walk; switching on a child of an inactive parent stops here.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    GetRuntime().ActivationChanged(*this);
    const std::vector<Transform*>& children = _transform.Children();
    if (children.empty()) return;
    // Handlers may change the hierarchy, so the walk goes over a snapshot. The snapshots of the
    // whole recursion share one stack, which once grown makes a pooled object's switch allocation-free.
    static thread_local std::vector<Transform*> snapshots;
    const size_t begin = snapshots.size();
    snapshots.insert(snapshots.end(), children.begin(), children.end());
    const size_t end = snapshots.size();
    struct Unwind {
        size_t to;
        ~Unwind() { snapshots.resize(to); }
    } unwind{begin};
    // Indexed because the recursion appends to the same vector and may reallocate it. With three
    // children at 0 to 2, the first child's own go from 3 up and are cut off again before index 1
    // is read.
    for (size_t i = begin; i < end; ++i) snapshots[i]->Object().RefreshActiveInHierarchy();
}

void SceneObject::OnParentChanged() {
    Transform* parent = _transform.Parent();
    if (parent) {
        // _rootIndex refers to the current scene's list, so the object leaves that list before it
        // moves to the parent's scene.
        _scene->RemoveRoot(*this);
        Scene& target = parent->Object().GetScene();
        if (&target != _scene) GetRuntime().MoveToScene(*this, target);
    } else {
        _scene->AddRoot(*this);
    }
    RefreshActiveInHierarchy();
}

}  // namespace Engine
