#pragma once

#include <vector>

#include "Engine/Core/Component.h"

namespace Game {

class IBiomeProvider;
class IInitializer;
class TutorialBrain;

// Holds the scene's tutorials and starts those authored for the biome and level being played that
// were not completed before. They start on the first frame of play, after the game flow has set
// the clock, so a tutorial that stops time at once keeps it stopped. Matching tutorials run side
// by side, each through its own steps.
class TutorialSystem : public Engine::Component {
public:
    void Construct(IBiomeProvider& biomeProvider, IInitializer& initializer);

    void StartTutorial();
    // At least one tutorial is between its first and its last step.
    bool IsTutorialActive() const;
    // Marks every tutorial not completed; the running scene is not affected.
    void ResetTutorials();
    const std::vector<TutorialBrain*>& Tutorials() const { return _tutorials; }

protected:
    void OnFirstFrame() override;
    void EveryFrame() override;

private:
    void GameplayStarted() { _startPending = true; }
    void Collect();

    std::vector<TutorialBrain*> _tutorials;
    IBiomeProvider* _biomeProvider = nullptr;
    bool _collected = false;
    bool _startPending = false;
};

}  // namespace Game
