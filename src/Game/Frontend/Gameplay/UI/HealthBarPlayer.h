#pragma once

#include "Game/Frontend/Gameplay/UI/HealthBar.h"

namespace Game {

// The player's floating bar: always shown, never animated.
class HealthBarPlayer : public HealthBar {
public:
    void Initialize(HealthData& healthData, Engine::Transform& targetTransform) override;
    void Refresh(int currentHealth, int maxHealth, bool showHpBar) override;
};

}  // namespace Game
