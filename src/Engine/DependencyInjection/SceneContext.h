#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/DependencyInjection/Container.h"
#include "Engine/DependencyInjection/Installers.h"

namespace Engine {

// Declares a scene's own scope. When the scene has been built, the project context builds this
// scope as its child: the installers bind in order, every binding is created and injected, then
// every component placed in the scene is injected.
class SceneContext : public Component {
public:
    void AddInstaller(ComponentInstaller& installer) { _componentInstallers.push_back(&installer); }
    // Asset installers are owned by the scene's data; the context keeps them alive with the scene.
    void AddInstaller(std::shared_ptr<AssetInstaller> installer) { _assetInstallers.push_back(std::move(installer)); }

    void Build(Container* parent);
    Container* GetContainer() const { return _container.get(); }

private:
    std::vector<ComponentInstaller*> _componentInstallers;
    std::vector<std::shared_ptr<AssetInstaller>> _assetInstallers;
    std::shared_ptr<Container> _container;
};

// The scope built once at start-up, on an object that survives scene loads. It injects every scene
// that is loaded afterwards: through that scene's own context if it has one, or directly.
class ProjectContext : public Component {
public:
    void AddInstaller(ComponentInstaller& installer) { _componentInstallers.push_back(&installer); }
    void AddInstaller(std::shared_ptr<AssetInstaller> installer) { _assetInstallers.push_back(std::move(installer)); }

    // Builds the project scope and starts injecting the scenes loaded from now on.
    void Build();
    Container& GetContainer() const { return *_container; }

protected:
    void OnDestruction() override;

private:
    void SceneBuilt(Scene& scene);

    std::vector<ComponentInstaller*> _componentInstallers;
    std::vector<std::shared_ptr<AssetInstaller>> _assetInstallers;
    std::shared_ptr<Container> _container;
};

}  // namespace Engine
