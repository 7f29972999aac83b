#include "Game/Frontend/Gameplay/Enemies/Enemy.h"

#include "Game/Backend/Gameplay/Enemies/EnemyData.h"

namespace Game {

void Enemy::Initialize(std::shared_ptr<Game::EnemyData> enemyData, std::string id) {
    _enemyData = std::move(enemyData);
    _id = std::move(id);
}

}  // namespace Game
