#pragma once

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/DependencyInjection/Installers.h"
#include "Game/Frontend/Gameplay/UI/CharacterViewFactory.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"

namespace Game {

// Binds the factory that hands characters their floating bars, made from its template under a
// scene root.
class CharacterViewInstaller : public Engine::ComponentInstaller {
public:
    CharacterViewInstaller(Engine::Transform& root, Engine::ObjectTemplate characterViewFactory)
        : _root(&root), _characterViewFactory(std::move(characterViewFactory)) {}
    void InstallBindings() override {
        BindInterfacesAndSelfFromTemplate<CharacterViewFactory>(_characterViewFactory, _root);
    }

private:
    Engine::Transform* _root;
    Engine::ObjectTemplate _characterViewFactory;
};

}  // namespace Game
