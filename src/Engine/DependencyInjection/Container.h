#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Engine/DependencyInjection/Resolver.h"

namespace Engine {

namespace Injection {
template <class T>
struct InterfacesOf {
    using type = Interfaces<>;
};
template <class T>
    requires requires { typename T::Interfaces; }
struct InterfacesOf<T> {
    using type = typename T::Interfaces;
};
}  // namespace Injection

class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scope of single, eagerly created instances. Build() creates every binding's instance and calls
// its Construct with parameters resolved by type, dependencies first. A child scope sees its
// parent's bindings; a parent never sees its children's.
class Container : public Resolver {
public:
    // `defaultScene` is where objects built from templates go when no parent is given.
    explicit Container(Container* parent = nullptr, Scene* defaultScene = nullptr);
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }

    // ---- bindings ----
    template <class T>
    void Bind() {
        AddConstructed<T>(false, true);
    }
    template <class T>
    void BindInterfacesTo() {
        AddConstructed<T>(true, false);
    }
    template <class T>
    void BindInterfacesAndSelfTo() {
        AddConstructed<T>(true, true);
    }
    template <class T>
    void BindFromInstance(T& instance) {
        AddInstance<T>(instance, false, true);
    }
    template <class T>
    void BindInterfacesFromInstance(T& instance) {
        AddInstance<T>(instance, true, false);
    }
    template <class T>
    void BindInterfacesAndSelfFromInstance(T& instance) {
        AddInstance<T>(instance, true, true);
    }
    // An instance the caller made (for types that need constructor arguments); the scope owns it.
    template <class T>
    void BindInterfacesToOwned(std::shared_ptr<T> instance) {
        Binding& b = NewBinding<T>(true, false);
        b.create = [instance](Binding& selfBinding) {
            selfBinding.instance = instance.get();
            selfBinding.identity = IdentityOf(instance.get());
            selfBinding.life = LifeOf(instance.get());
            selfBinding.owned = instance;
        };
        b.inject = [](void* obj, const Resolver& r) { Injection::Inject(*static_cast<T*>(obj), r); };
    }
    // A new component of type T added to `host`.
    template <class T>
    void BindInterfacesAndSelfComponent(SceneObject& host) {
        Binding& b = NewBinding<T>(true, true);
        SceneObject* h = &host;
        b.create = [h](Binding& self) {
            T* c = &h->AddComponent<T>();
            self.instance = c;
            self.identity = IdentityOf(c);
            self.life = LifeOf(c);
        };
        b.inject = [](void* obj, const Resolver& r) { Injection::Inject(*static_cast<T*>(obj), r); };
    }
    // The component T on a new object made from `objectTemplate`, placed under `root` (or at the
    // scope's default place). The other components of that object are injected too.
    template <class T>
    void BindInterfacesFromTemplate(const ObjectTemplate& objectTemplate, Transform* root) {
        AddFromTemplate<T>(objectTemplate, root, true, false);
    }
    template <class T>
    void BindInterfacesAndSelfFromTemplate(const ObjectTemplate& objectTemplate, Transform* root) {
        AddFromTemplate<T>(objectTemplate, root, true, true);
    }

    // Tests replace a service: resolving `Contract` in this scope then gives `instance`.
    template <class Contract>
    void Override(Contract& instance) {
        _overrides[typeid(Contract)] = static_cast<void*>(&instance);
    }

    // ---- building and resolving ----
    void Build();
    bool IsBuilt() const { return _built; }

    void* Resolve(std::type_index contract, std::type_index requester) const override;
    void* TryResolve(std::type_index contract) const override { return Find(contract); }
    template <class T>
    T& Resolve() const {
        return *static_cast<T*>(Resolve(typeid(T), typeid(Container)));
    }
    template <class T>
    T* TryResolve() const {
        void* p = Find(typeid(T));
        return static_cast<T*>(p);
    }
    bool HasBinding(std::type_index contract) const;

    // Calls Construct on a plain object or a component.
    template <class T>
    void Inject(T& target) const {
        Injection::Inject(target, *this);
    }
    // Injects every not yet injected component of the object and of everything under it.
    void InjectObject(SceneObject& root);
    void InjectScene(Scene& scene);
    // A new object from the template with all its components injected, under `parent`.
    SceneObject& InstantiateObject(const ObjectTemplate& objectTemplate, Transform* parent);
    template <class T>
    T* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
        return InstantiateObject(objectTemplate, parent).GetComponent<T>();
    }

private:
    struct Binding {
        std::type_index type = typeid(void);
        std::vector<std::pair<std::type_index, void* (*)(void*)>> contracts;
        std::function<void(Binding&)> create;
        std::function<void(void*, const Resolver&)> inject;
        std::function<void(SceneObject&)> injectRest;  // the other components of a template object
        void* instance = nullptr;
        const void* identity = nullptr;  // the most derived object, to inject each object once
        const ObjectBase* life = nullptr;  // the same object when it is a scene object or component
        std::shared_ptr<void> owned;
        bool injected = false;
        bool injecting = false;
    };

    template <class T>
    static const void* IdentityOf(T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(p);
        else
            return p;
    }

    template <class Contract, class T>
    static void* Cast(void* p) {
        return static_cast<void*>(static_cast<Contract*>(static_cast<T*>(p)));
    }

    template <class T, class... I>
    void AddInterfaceContracts(Binding& b, Interfaces<I...>) {
        (
            [&] {
                static_assert(std::is_base_of_v<I, T>, "a declared interface must be a base of the type");
                b.contracts.emplace_back(typeid(I), &Cast<I, T>);
            }(),
            ...);
    }

    template <class T>
    Binding& NewBinding(bool interfaces, bool self) {
        auto b = std::make_unique<Binding>();
        b->type = typeid(T);
        if (interfaces) AddInterfaceContracts<T>(*b, typename Injection::InterfacesOf<T>::type{});
        if (self) b->contracts.emplace_back(typeid(T), &Cast<T, T>);
        _bindings.push_back(std::move(b));
        return *_bindings.back();
    }

    template <class T>
    void AddConstructed(bool interfaces, bool self) {
        Binding& b = NewBinding<T>(interfaces, self);
        b.create = [](Binding& selfBinding) {
            auto owned = std::make_shared<T>();
            selfBinding.instance = owned.get();
            selfBinding.identity = IdentityOf(owned.get());
            selfBinding.life = LifeOf(owned.get());
            selfBinding.owned = std::move(owned);
        };
        b.inject = [](void* obj, const Resolver& r) { Injection::Inject(*static_cast<T*>(obj), r); };
    }

    template <class T>
    void AddInstance(T& instance, bool interfaces, bool self) {
        Binding& b = NewBinding<T>(interfaces, self);
        T* p = &instance;
        b.create = [p](Binding& selfBinding) {
            selfBinding.instance = p;
            selfBinding.identity = IdentityOf(p);
            selfBinding.life = LifeOf(p);
        };
        b.inject = [](void* obj, const Resolver& r) { Injection::Inject(*static_cast<T*>(obj), r); };
    }

    template <class T>
    void AddFromTemplate(const ObjectTemplate& objectTemplate, Transform* root, bool interfaces, bool self) {
        Binding& b = NewBinding<T>(interfaces, self);
        ObjectTemplate tmpl = objectTemplate;
        b.create = [this, tmpl, root](Binding& selfBinding) {
            SceneObject& obj = SpawnFromTemplate(tmpl, root);
            T* component = obj.GetComponentInChildren<T>(true);
            if (!component)
                throw InjectionError("[DI] template \"" + tmpl.Name() + "\" has no component " + TypeName(typeid(T)));
            selfBinding.instance = component;
            selfBinding.identity = IdentityOf(component);
            selfBinding.life = LifeOf(component);
            selfBinding.injectRest = [this](SceneObject& o) { InjectObject(o); };
            _templateObjects.emplace_back(&obj, &selfBinding);
        };
        b.inject = [](void* obj, const Resolver& r) { Injection::Inject(*static_cast<T*>(obj), r); };
    }

    SceneObject& SpawnFromTemplate(const ObjectTemplate& objectTemplate, Transform* root);
    void* Find(std::type_index contract) const;
    void EnsureInjected(Binding& b) const;
    // True the first time `object` is seen. A scene object or component is told apart from one
    // that lived at the same address before it (freed memory is reused) by its life token.
    bool MarkInjected(const void* object, const ObjectBase* life) const;
    template <class T>
    static const ObjectBase* LifeOf(const T* p) {
        if constexpr (std::is_base_of_v<ObjectBase, T>) return p;
        else return nullptr;
    }

    Container* _parent;
    Scene* _defaultScene;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, std::pair<Binding*, void* (*)(void*)>> _contracts;
    std::unordered_map<std::type_index, void*> _overrides;
    std::vector<std::pair<SceneObject*, Binding*>> _templateObjects;
    struct Injected {
        std::weak_ptr<char> life;
        bool tracked = false;  // a scene object or component: `life` tells when it is gone
    };
    mutable std::unordered_map<const void*, Injected> _injected;
    bool _built = false;
};

}  // namespace Engine
