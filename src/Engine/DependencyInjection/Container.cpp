/*
 * Turns recorded bindings into live, injected instances for one scope and looks them up through
 * the parent chain. Build registers the contracts, creates every instance, then injects them; a
 * lookup injects the binding it finds first, so dependencies are constructed by recursion.
 * _injected is shared by bindings and scene walks, which keeps an object reached both ways from
 * being injected twice.
 */
#include "Engine/DependencyInjection/Container.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

Container::Container(Container* parent, Scene* defaultScene) : _parent(parent), _defaultScene(defaultScene) {}

// Drops only the scope's own share. Bindings to caller instances and components have no `owned`,
// so nothing happens to those here.
Container::~Container() {
    // Constructed instances go in reverse order of creation.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) (*it)->owned.reset();
}

bool Container::HasBinding(std::type_index contract) const { return Find(contract) != nullptr; }

void* Container::Find(std::type_index contract) const {
    for (const Container* c = this; c; c = c->_parent) {
        // An override wins over a binding of the same scope and is returned as it is, without
        // being injected.
        if (auto o = c->_overrides.find(contract); o != c->_overrides.end()) return o->second;
        if (auto it = c->_contracts.find(contract); it != c->_contracts.end()) {
            Binding& b = *it->second.first;
            // Contracts are registered before instances are created, so a lookup during creation
            // can land here. The search ends without trying the parent.
            if (!b.instance) return nullptr;
            // The scope that holds the binding injects it, so its dependencies come from that
            // scope and not from the child that asked.
            c->EnsureInjected(b);
            return it->second.second(b.instance);
        }
    }
    return nullptr;
}

void* Container::Resolve(std::type_index contract, std::type_index requester) const {
    for (const Container* c = this; c; c = c->_parent) {
        if (auto o = c->_overrides.find(contract); o != c->_overrides.end()) return o->second;
        if (auto it = c->_contracts.find(contract); it != c->_contracts.end()) {
            Binding& b = *it->second.first;
            if (!b.instance)
                throw InjectionError("[DI] " + TypeName(requester) + " requests " + TypeName(contract) +
                                     " before its scope was built");
            c->EnsureInjected(b);
            return it->second.second(b.instance);
        }
    }
    throw InjectionError("[DI] " + TypeName(requester) + " requests " + TypeName(contract) +
                         ", which is not bound in this scope or its parents");
}

bool Container::MarkInjected(const void* object, const ObjectBase* life) const {
    auto [it, inserted] = _injected.try_emplace(object);
    Injected& entry = it->second;
    // If a component is freed and another gets its address, the entry exists but its life token
    // has expired, so the newcomer counts as unseen. Untracked objects are accepted once per
    // address.
    if (!inserted && !(entry.tracked && entry.life.expired())) return false;
    entry.life = life ? life->LifeToken() : std::weak_ptr<char>{};
    entry.tracked = life != nullptr;
    return true;
}

void Container::EnsureInjected(Binding& b) const {
    // Dependencies are injected before their users; a cycle gets the instance as it is.
    if (b.injected || b.injecting || !_built) return;
    // Set before the call to stop recursion: if A needs B and B needs A, B receives A before A's
    // Construct has run.
    b.injecting = true;
    if (MarkInjected(b.identity, b.life)) b.inject(b.instance, *this);
    b.injecting = false;
    b.injected = true;
}

void Container::Build() {
    if (_built) return;
    // Skipped when there is no current Runtime, so a scope of plain objects can be built without
    // one.
    std::unique_ptr<Runtime::CreationBatch> batch;
    if (Runtime::HasCurrent()) batch = std::make_unique<Runtime::CreationBatch>(Runtime::Current());

    for (auto& b : _bindings) {
        for (auto& [type, cast] : b->contracts) {
            // Checked before any instance is created. The same contract in a parent scope is
            // allowed and is hidden by this one.
            if (_contracts.count(type))
                throw InjectionError("[DI] " + TypeName(type) + " is bound twice in one scope");
            _contracts[type] = {b.get(), cast};
        }
    }
    for (auto& b : _bindings) b->create(*b);
    // Set only once every create has run, because EnsureInjected does nothing before that; no
    // Construct meets a half-created scope.
    _built = true;
    for (auto& b : _bindings) EnsureInjected(*b);
    // The bound component itself is already in _injected, so this pass reaches just its
    // neighbours.
    for (auto& [obj, binding] : _templateObjects) binding->injectRest(*obj);
    _templateObjects.clear();
}

// Leaves the object uninjected, since it runs while other bindings may still lack instances; Build
// injects it afterwards.
SceneObject& Container::SpawnFromTemplate(const ObjectTemplate& objectTemplate, Transform* root) {
    if (root) return root->Object().GetScene().Instantiate(objectTemplate, root);
    Scene* scene = _defaultScene ? _defaultScene : &Runtime::Current().ActiveScene();
    return scene->Instantiate(objectTemplate, nullptr);
}

void Container::InjectObject(SceneObject& root) {
    for (auto& c : root.Components()) {
        if (!c->Injector()) continue;
        // The cast gives the address of the most derived object, the same key a binding stores as
        // its identity.
        if (MarkInjected(dynamic_cast<const void*>(c.get()), c.get())) c->Injector()(*c, *this);
    }
    // A copy, because a Construct may add or move children and invalidate iterators into the live
    // list.
    auto children = root.GetTransform().Children();
    for (Transform* child : children) InjectObject(child->Object());
}

void Container::InjectScene(Scene& scene) {
    auto roots = scene.Roots();
    for (SceneObject* root : roots) InjectObject(*root);
}

SceneObject& Container::InstantiateObject(const ObjectTemplate& objectTemplate, Transform* parent) {
    Scene& scene = parent ? parent->Object().GetScene()
                          : (_defaultScene ? *_defaultScene : Runtime::Current().ActiveScene());
    return scene.Instantiate(objectTemplate, parent, [this](SceneObject& obj) { InjectObject(obj); });
}

}  // namespace Engine
