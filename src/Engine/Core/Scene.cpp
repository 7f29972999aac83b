/*
 * Stores a scene's objects in an owning list and its roots also in an ordered one. Each object
 * remembers its index in both, so it leaves either without a search: the owning list fills the gap
 * with its last entry, the root list leaves a null to keep its order.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

Scene::Scene(Runtime& runtime, std::string name) : _runtime(&runtime), _name(std::move(name)) {}

Scene::~Scene() {
    // Objects are torn down by the runtime with their callbacks; what is left here is freed quietly.
    _roots.clear();
    _rootHoles = 0;
    // _objects is in no particular order, so a parent may be freed before its children; cutting
    // the links first leaves no transform pointing at a freed one.
    for (auto& o : _objects) o->_transform._children.clear(), o->_transform._parent = nullptr;
    _objects.clear();
    while (!_resources.empty()) _resources.pop_back();  // newest first
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->_scene = this;
    object->_sceneIndex = static_cast<int>(_objects.size());
    _objects.push_back(std::move(object));
    return *_objects.back();
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    const int index = object._sceneIndex;
    // The slot must hold this very object, since the index may belong to another scene's list;
    // otherwise nothing changes and the result is null.
    if (index < 0 || static_cast<size_t>(index) >= _objects.size() || _objects[static_cast<size_t>(index)].get() != &object)
        return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(_objects[static_cast<size_t>(index)]);
    // With four objects, releasing index 1 moves the one at 3 into slot 1 and renumbers it. The
    // last entry skips this: its slot is already null, and renumbering would dereference it.
    if (static_cast<size_t>(index) + 1 != _objects.size()) {
        _objects[static_cast<size_t>(index)] = std::move(_objects.back());
        _objects[static_cast<size_t>(index)]->_sceneIndex = index;
    }
    _objects.pop_back();
    object._sceneIndex = -1;
    RemoveRoot(object);
    return owned;
}

const std::vector<SceneObject*>& Scene::Roots() const {
    CompactRoots();
    return _roots;
}

void Scene::AddRoot(SceneObject& object) {
    if (object._rootIndex >= 0) return;
    object._rootIndex = static_cast<int>(_roots.size());
    _roots.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object) {
    const int index = object._rootIndex;
    if (index < 0) return;
    _roots[static_cast<size_t>(index)] = nullptr;
    object._rootIndex = -1;
    ++_rootHoles;
    // With four roots, the second removal leaves the holes (4 > 4 fails) and the third compacts
    // the list.
    if (2 * _rootHoles > _roots.size()) CompactRoots();
}

void Scene::CompactRoots() const {
    if (_rootHoles == 0) return;
    size_t out = 0;
    for (SceneObject* root : _roots) {
        if (!root) continue;
        root->_rootIndex = static_cast<int>(out);
        _roots[out++] = root;
    }
    _roots.resize(out);
    _rootHoles = 0;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    SceneObject& obj = Adopt(std::make_unique<SceneObject>(*this, std::move(name)));
    AddRoot(obj);
    if (parent) obj.GetTransform().SetParent(parent, false);
    return obj;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent,
                                const std::function<void(SceneObject&)>& beforeCreate) {
    // Lives until return, so creation callbacks wait for parenting and beforeCreate, or longer if
    // an outer batch is open.
    Runtime::CreationBatch batch(*_runtime);
    SceneObject& obj = CreateObject(objectTemplate.Name().empty() ? std::string("Object") : objectTemplate.Name());
    objectTemplate.Build(obj);
    if (parent) obj.GetTransform().SetParent(parent, false);
    if (beforeCreate) beforeCreate(obj);
    return obj;
}

// Takes the first match at each level without backtracking: for "A/B", a first root A lacking a
// child B gives null, even when a later root A has one.
SceneObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    SceneObject* current = nullptr;
    for (SceneObject* root : _roots)
        if (root && root->Name() == head && !root->IsDestroyed()) {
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
