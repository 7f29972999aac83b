#pragma once

#include "Engine/Core/Component.h"
#include "Engine/DependencyInjection/Container.h"

namespace Engine {

// The binding operations an installer uses; the context hands it the container of its scope.
class BindingOperations {
public:
    virtual ~BindingOperations() = default;
    virtual void InstallBindings() = 0;
    void SetContainer(Container& container) { _container = &container; }

protected:
    Container& GetContainer() const { return *_container; }

    template <class T>
    void BindInterfacesAndSelfFromInstance(T& instance) {
        _container->BindInterfacesAndSelfFromInstance<T>(instance);
    }
    template <class T>
    void BindInterfacesFromTemplate(const ObjectTemplate& objectTemplate, Transform* root) {
        _container->BindInterfacesFromTemplate<T>(objectTemplate, root);
    }

private:
    Container* _container = nullptr;
};

// An installer that is a configuration asset: a plain object the context is given.
class AssetInstaller : public BindingOperations {};

// An installer that is a scene component.
class ComponentInstaller : public Component, public BindingOperations {
protected:
    template <class T>
    void Bind() {
        GetContainer().Bind<T>();
    }
    template <class T>
    void BindFromInstance(T& instance) {
        GetContainer().BindFromInstance<T>(instance);
    }
    template <class T>
    void BindInterfacesTo() {
        GetContainer().BindInterfacesTo<T>();
    }
    template <class T>
    void BindInterfacesAndSelfTo() {
        GetContainer().BindInterfacesAndSelfTo<T>();
    }
    template <class T>
    void BindInterfacesFromInstance(T& instance) {
        GetContainer().BindInterfacesFromInstance<T>(instance);
    }
    template <class T>
    void BindInterfacesAndSelfComponent() {
        GetContainer().BindInterfacesAndSelfComponent<T>(Object());
    }
    template <class T>
    void BindInterfacesAndSelfFromTemplate(const ObjectTemplate& objectTemplate, Transform* root) {
        GetContainer().BindInterfacesAndSelfFromTemplate<T>(objectTemplate, root);
    }
};

}  // namespace Engine
