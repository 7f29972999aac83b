#include "Engine/Core/Scene.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"

namespace Engine {

Scene::Scene(Runtime& runtime, std::string name) : _runtime(&runtime), _name(std::move(name)) {}

Scene::~Scene() {
    // Objects are torn down by the runtime with their callbacks; what is left here is freed quietly.
    _roots.clear();
    for (auto& o : _objects) o->_transform._children.clear(), o->_transform._parent = nullptr;
    _objects.clear();
    while (!_resources.empty()) _resources.pop_back();  // newest first
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->_scene = this;
    _objects.push_back(std::move(object));
    return *_objects.back();
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](auto& o) { return o.get() == &object; });
    if (it == _objects.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    _objects.erase(it);
    RemoveRoot(object);
    return owned;
}

void Scene::AddRoot(SceneObject& object) {
    if (std::find(_roots.begin(), _roots.end(), &object) == _roots.end()) _roots.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object) { _roots.erase(std::remove(_roots.begin(), _roots.end(), &object), _roots.end()); }

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    SceneObject& obj = Adopt(std::make_unique<SceneObject>(*this, std::move(name)));
    AddRoot(obj);
    if (parent) obj.GetTransform().SetParent(parent, false);
    return obj;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent,
                                const std::function<void(SceneObject&)>& beforeCreate) {
    Runtime::CreationBatch batch(*_runtime);
    SceneObject& obj = CreateObject(objectTemplate.Name().empty() ? std::string("Object") : objectTemplate.Name());
    objectTemplate.Build(obj);
    if (parent) obj.GetTransform().SetParent(parent, false);
    if (beforeCreate) beforeCreate(obj);
    return obj;
}

SceneObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    SceneObject* current = nullptr;
    for (SceneObject* root : _roots)
        if (root->Name() == head && !root->IsDestroyed()) {
            current = root;
            break;
        }
    while (current && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        head = path.substr(0, slash);
        SceneObject* next = nullptr;
        for (Transform* c : current->GetTransform().Children())
            if (c->Object().Name() == head) {
                next = &c->Object();
                break;
            }
        current = next;
    }
    return current;
}

}  // namespace Engine
