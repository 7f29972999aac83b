#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Frontend/Gameplay/UI/ICharacterViewFactory.h"

namespace Game {

class Enemy;
class EnemyTreadmillController;
class HealthBarPool;

// Gives every enemy a lane spawns a pooled floating bar, and makes the player's floating bar on
// request. The lanes are those whose objects are active on the factory's first frame.
class CharacterViewFactory : public Engine::Component, public ICharacterViewFactory {
public:
    using Interfaces = Engine::Interfaces<ICharacterViewFactory>;

    void Construct(HealthBarPool& healthBarPool) { _healthBarPool = &healthBarPool; }
    // Scene data: where the player's bar goes and what it is made from (a plain copy, no pool).
    void Setup(Engine::Transform& root, Engine::ObjectTemplate playerHealthBarTemplate);

    void CreateCharacterView(Enemy& enemy);
    void CreateEnemyCharacterView(HealthData& healthData, Engine::Transform& targetTransform) override;
    void CreatePlayerCharacterView(HealthData& healthData, Engine::Transform& targetTransform) override;

    const std::vector<EnemyTreadmillController*>& EnemyTreadmillControllers() const {
        return _enemyTreadmillControllers;
    }

protected:
    void OnFirstFrame() override;

private:
    Engine::Transform* _root = nullptr;
    Engine::ObjectTemplate _playerHealthBarTemplate;
    std::vector<EnemyTreadmillController*> _enemyTreadmillControllers;
    HealthBarPool* _healthBarPool = nullptr;
};

}  // namespace Game
