/*
 * Opens the injection scopes: one for the persistent scene, then a child scope for each built
 * scene that has a SceneContext. ProjectContext listens for built scenes and passes its container
 * on as the parent; a scene without a context is injected straight from the project container.
 */
#include "Engine/DependencyInjection/SceneContext.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {
namespace {

// SetContainer must come first, as the binding helpers dereference that pointer. Component
// installers bind before asset installers, which also fixes the order of creation.
void RunInstallers(Container& container, const std::vector<ComponentInstaller*>& componentInstallers,
                   const std::vector<std::shared_ptr<AssetInstaller>>& assetInstallers) {
    for (ComponentInstaller* installer : componentInstallers) {
        installer->SetContainer(container);
        installer->InstallBindings();
    }
    for (auto& installer : assetInstallers) {
        installer->SetContainer(container);
        installer->InstallBindings();
    }
}

}  // namespace

void SceneContext::Build(Container* parent) {
    Scene& scene = Object().GetScene();
    _container = std::make_shared<Container>(parent, &scene);
    // The scope outlives every object of its scene, so destruction callbacks can still reach it.
    scene.KeepAlive(_container);
    for (auto& installer : _assetInstallers) scene.KeepAlive(installer);
    RunInstallers(*_container, _componentInstallers, _assetInstallers);
    _container->Build();
    // Reaches the components that no binding covers; those injected during Build are skipped.
    _container->InjectScene(scene);
}

void ProjectContext::Build() {
    Runtime& runtime = GetRuntime();
    runtime.KeepAcrossLoads(Object());
    Scene& persistent = runtime.PersistentScene();
    _container = std::make_shared<Container>(nullptr, &persistent);
    persistent.KeepAlive(_container);
    {
        Runtime::CreationBatch batch(runtime);
        RunInstallers(*_container, _componentInstallers, _assetInstallers);
        _container->Build();
        _container->InjectScene(persistent);
    }
    // Subscribed last, so a scene is never handed a parent scope that is still being built.
    runtime.OnSceneBuilt.Add<&ProjectContext::SceneBuilt>(this);
}

void ProjectContext::OnDestruction() {
    // The subscription holds `this`, so it has to go before the component does.
    if (Runtime::HasCurrent()) GetRuntime().OnSceneBuilt.Remove<&ProjectContext::SceneBuilt>(this);
}

void ProjectContext::SceneBuilt(Scene& scene) {
    if (auto* context = scene.FindComponent<SceneContext>(true)) {
        context->Build(_container.get());
        return;
    }
    _container->InjectScene(scene);
}

}  // namespace Engine
