/*
 * Connects health bars to the characters they follow. On its first frame the factory subscribes to
 * the spawn event of the lanes it finds; each spawned enemy then passes through
 * CreateCharacterView to CreateEnemyCharacterView, which takes a bar from the pool. The player's
 * bar takes a separate path and is instantiated from the template given to Setup.
 */
#include "Game/Frontend/Gameplay/UI/CharacterViewFactory.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyTreadmillController.h"
#include "Game/Frontend/Gameplay/UI/HealthBar.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"

namespace Game {

void CharacterViewFactory::Setup(Engine::Transform& root, Engine::ObjectTemplate playerHealthBarTemplate) {
    _root = &root;
    _playerHealthBarTemplate = std::move(playerHealthBarTemplate);
}

void CharacterViewFactory::OnFirstFrame() {
    Engine::Scene& scene = Object().GetScene();
    // Normally Construct has supplied the pool. The fallback search also accepts an inactive one,
    // and if it finds none, enemies simply get no bars.
    if (!_healthBarPool) {
        Engine::Log::Error("health bar pool is null ");
        _healthBarPool = scene.FindComponent<HealthBarPool>(true);
    }
    // Active lanes only, in hierarchy order (roots by creation, each depth first).
    _enemyTreadmillControllers = scene.FindComponents<EnemyTreadmillController>(false);
    // Lanes are collected once, so a lane activated later is not subscribed.
    for (EnemyTreadmillController* lane : _enemyTreadmillControllers)
        lane->OnSpawnEnemy().Add<&CharacterViewFactory::CreateCharacterView>(this);
}

void CharacterViewFactory::CreateCharacterView(Enemy& enemy) {
    // An enemy without a model has no health to show and is skipped.
    if (Game::EnemyData* model = enemy.EnemyData()) CreateEnemyCharacterView(model->HealthData(), enemy.GetTransform());
}

void CharacterViewFactory::CreateEnemyCharacterView(HealthData& healthData, Engine::Transform& targetTransform) {
    if (!_healthBarPool) return;
    // An empty pool was logged there; this enemy goes without a bar.
    if (HealthBar* bar = _healthBarPool->GetHealthBar()) bar->Initialize(healthData, targetTransform);
}

void CharacterViewFactory::CreatePlayerCharacterView(HealthData& healthData, Engine::Transform& targetTransform) {
    // Without a template from Setup the player gets no bar.
    if (!_playerHealthBarTemplate) return;
    Engine::SceneObject& object =
        Object().GetScene().Instantiate(_playerHealthBarTemplate, _root ? _root : &GetTransform());
    if (HealthBar* bar = object.GetComponent<HealthBar>()) bar->Initialize(healthData, targetTransform);
}

}  // namespace Game
