#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

class Runtime;

// A set of scene objects loaded and unloaded together. The runtime holds the active scene and a
// persistent scene whose objects survive scene loads.
class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    Runtime& GetRuntime() const { return *_runtime; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a new object from the template, then places it under `parent` keeping the template's
    // local pose. `beforeCreate` runs once the whole object is built, before any creation callback
    // (injection happens there).
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr,
                             const std::function<void(SceneObject&)>& beforeCreate = {});

    // Whether the Escape key quits the application while this scene is active (true unless the
    // scene keeps the key for itself, say for a pause panel). Closing the window always quits.
    bool QuitsOnEscape() const { return _quitsOnEscape; }
    void SetQuitsOnEscape(bool quits) { _quitsOnEscape = quits; }

    // Keeps `resource` alive until the scene is gone, after every object of it has been destroyed.
    void KeepAlive(std::shared_ptr<void> resource) { _resources.push_back(std::move(resource)); }

    const std::vector<SceneObject*>& Roots() const;
    int ObjectCount() const { return static_cast<int>(_objects.size()); }
    // A root object with that name, or a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;

    // Components in hierarchy order: roots in creation order, each depth first.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (SceneObject* root : _roots)
            if (root) root->CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (SceneObject* root : _roots)
            if (root)
                if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class Runtime;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);
    void CompactRoots() const;

    Runtime* _runtime;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _objects;  // in no particular order
    // In the order they became roots. A root that leaves leaves a hole (null), squeezed out once
    // the holes are half the list or when the list is read, so the order is kept without shifting.
    mutable std::vector<SceneObject*> _roots;
    mutable std::size_t _rootHoles = 0;
    std::vector<std::shared_ptr<void>> _resources;
    bool _quitsOnEscape = true;
};

}  // namespace Engine
