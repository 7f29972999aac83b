#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"

namespace Game {

class EnemyData;

// The scene object of one enemy: shows one EnemyData model. Instances live in pools and are reused,
// so everything here must work for an object that has already shown other enemies.
class Enemy : public Engine::Component {
public:
    // Binds the instance to a freshly spawned model (the lane calls this right after taking it
    // from its pool).
    void Initialize(std::shared_ptr<Game::EnemyData> enemyData, std::string id);

    // The model shown; null before the first Initialize.
    Game::EnemyData* EnemyData() const { return _enemyData.get(); }
    const std::string& Id() const { return _id; }

private:
    std::shared_ptr<Game::EnemyData> _enemyData;
    std::string _id;
};

}  // namespace Game
