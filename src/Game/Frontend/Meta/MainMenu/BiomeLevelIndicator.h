#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// One level marker of a biome card: done, the level to play, or not reached yet. Exactly one of
// its three looks is shown.
class BiomeLevelIndicator : public Engine::Component {
public:
    enum class State { Completed, Current, Locked };

    void SetIndicators(Engine::SceneObject& completed, Engine::SceneObject& current, Engine::SceneObject& locked) {
        _competedIndicator = &completed;
        _currentLevelIndicator = &current;
        _lockedLevelIndicator = &locked;
    }

    void Refresh(int level, int currentLevel);
    void CurrentLevel() { Show(State::Current); }
    void CompletedLevel() { Show(State::Completed); }
    void LockedLevel() { Show(State::Locked); }
    State Shown() const { return _state; }

private:
    void Show(State state);

    Engine::SceneObject* _competedIndicator = nullptr;
    Engine::SceneObject* _currentLevelIndicator = nullptr;
    Engine::SceneObject* _lockedLevelIndicator = nullptr;
    State _state = State::Locked;
};

}  // namespace Game
