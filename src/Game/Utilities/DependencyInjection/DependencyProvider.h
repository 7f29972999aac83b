/*
 * Forwards object creation and dependency lookup to one container, so the inherited Inject and
 * Instantiate templates both work from that container's bindings.
 */
#pragma once

#include "Engine/DependencyInjection/Container.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

class DependencyProvider : public IDependencyProvider {
public:
    using Interfaces = Engine::Interfaces<IDependencyProvider>;

    explicit DependencyProvider(Engine::Container& container) : _container(&container) {}

    Engine::SceneObject& InstantiateObject(const Engine::ObjectTemplate& injectable, Engine::Transform* parent) override {
        return _container->InstantiateObject(injectable, parent);
    }
    const Engine::Resolver& GetResolver() const override { return *_container; }

private:
    // Not owned: the container has to outlive this provider.
    Engine::Container* _container;
};

}  // namespace Game
