/*
 * Has the update provider made from a template, with no parent object, and binds it by its
 * interfaces only, so consumers cannot ask for the concrete class.
 */
#pragma once

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/DependencyInjection/Installers.h"
#include "Game/Utilities/UpdateProvider.h"

namespace Game {

class UpdateInstaller : public Engine::ComponentInstaller {
public:
    explicit UpdateInstaller(Engine::ObjectTemplate updateProvider) : _updateProvider(std::move(updateProvider)) {}
    void InstallBindings() override { BindInterfacesFromTemplate<UpdateProvider>(_updateProvider, nullptr); }

private:
    Engine::ObjectTemplate _updateProvider;
};

}  // namespace Game
