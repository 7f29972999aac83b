#pragma once

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/DependencyInjection/Installers.h"
#include "Game/Backend/Gameplay/Enemies/EnemyLayerMask.h"

namespace Game {

class GameplayInitializer;

// Services of one run: a fresh set each time the gameplay scene loads.
class GameplayInstaller : public Engine::ComponentInstaller {
public:
    explicit GameplayInstaller(GameplayInitializer& initializer) : _initializer(&initializer) {}
    void InstallBindings() override;
    // The HUD's damage numbers: the manager is made from its template under the world-space canvas.
    void SetFloatingTextManager(Engine::Transform& spatialCanvas, Engine::ObjectTemplate floatingTextManager) {
        _spatialCanvas = &spatialCanvas;
        _floatingTextManager = std::move(floatingTextManager);
    }

private:
    Engine::Transform* _spatialCanvas = nullptr;
    GameplayInitializer* _initializer;
    Engine::ObjectTemplate _floatingTextManager;
    // Read from the layer table when the scene's scope is built.
    EnemyLayerMask _enemyLayers;
};

}  // namespace Game
