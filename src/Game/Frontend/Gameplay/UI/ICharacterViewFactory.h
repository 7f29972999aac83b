#pragma once

namespace Engine {
class Transform;
}

namespace Game {

class HealthData;

// Creates the floating hit-point bar that follows a character on screen.
class ICharacterViewFactory {
public:
    virtual ~ICharacterViewFactory() = default;
    virtual void CreateEnemyCharacterView(HealthData& healthData, Engine::Transform& targetTransform) = 0;
    virtual void CreatePlayerCharacterView(HealthData& healthData, Engine::Transform& targetTransform) = 0;
};

}  // namespace Game
