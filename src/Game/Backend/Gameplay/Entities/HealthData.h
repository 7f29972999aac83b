#pragma once

#include "Engine/Events/Event.h"
#include "Game/Backend/Gameplay/Entities/HealthChangeData.h"

namespace Game {

// Hit points of one living entity (the player or an enemy).
class HealthData {
public:
    HealthData() = default;
    explicit HealthData(int max) : _current(max), _max(max) {}

    Engine::Event<const HealthChangeData&> OnChangeHp;
    Engine::Event<> OnDeath;

    int Current() const { return _current; }
    int Max() const { return _max; }
    bool IsAlive() const { return _current > 0; }

    // Clamps to [0, Max]. Raises OnDeath on every call that leaves the entity at 0, also when it
    // already was: listeners that must act once guard themselves.
    void ChangeHealth(int delta);
    // Leaves the current value alone, even above the new maximum; the next ChangeHealth clamps it.
    void ChangeMaxHealth(int delta);
    void Die();

private:
    int _current = 0;
    int _max = 0;
};

}  // namespace Game
