#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Game/Backend/Tutorial/TutorialSequence.h"

namespace Game {

class ISaveStore;
class TutorialAction;

// One tutorial in the scene: its key, biome and level, and the object whose descendants carry its
// steps. The run itself (order, completion) is its sequence's.
class TutorialBrain : public Engine::Component {
public:
    TutorialBrain(std::string uniqueKey, int biomeIndex, int level, Engine::SceneObject& steps)
        : _uniqueKey(std::move(uniqueKey)), _biomIndex(biomeIndex), _level(level), _steps(&steps) {}
    void Construct(ISaveStore& store) { _sequence.emplace(_uniqueKey, _biomIndex, _level, store); }

    const std::string& UniqueKey() const { return _uniqueKey; }
    int BiomIndex() const { return _biomIndex; }
    int Level() const { return _level; }
    bool IsTutorialActive() const { return _sequence && _sequence->IsTutorialActive(); }
    bool ShouldRun(int biomeIndex, int level) const { return _sequence && _sequence->ShouldRun(biomeIndex, level); }
    void Reset() {
        if (_sequence) _sequence->Reset();
    }

    // The steps active in the hierarchy now, in hierarchy order, each set up.
    void SetupActions();
    // Begins the first step; false when there is none.
    bool Begin() { return _sequence && _sequence->Begin(); }
    // The step running, or null.
    TutorialAction* CurrentStep() const;
    const TutorialSequence* Sequence() const { return _sequence ? &*_sequence : nullptr; }

private:
    std::string _uniqueKey;
    int _biomIndex;
    int _level;
    Engine::SceneObject* _steps;
    std::optional<TutorialSequence> _sequence;
};

}  // namespace Game
