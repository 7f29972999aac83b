#pragma once

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/DependencyInjection/Resolver.h"

namespace Game {

// Creates injected objects from templates at run time (pools, views, balls).
class IDependencyProvider {
public:
    virtual ~IDependencyProvider() = default;

    // Fills the object's dependencies through its Construct.
    template <class T>
    void Inject(T& injectable) {
        Engine::Injection::Inject(injectable, GetResolver());
    }
    // A new object from the template, every component injected, placed under `parent` with the
    // template's local pose; returns its component T (nullptr when the template has none).
    template <class T>
    T* Instantiate(const Engine::ObjectTemplate& injectable, Engine::Transform* parent) {
        return InstantiateObject(injectable, parent).GetComponent<T>();
    }

    virtual Engine::SceneObject& InstantiateObject(const Engine::ObjectTemplate& injectable,
                                                   Engine::Transform* parent) = 0;
    virtual const Engine::Resolver& GetResolver() const = 0;
};

}  // namespace Game
