#pragma once

#include "Engine/Core/Component.h"

namespace Game {

// Wipes every saved key and makes the wipe durable. What is already in memory (the gold counter,
// the settings) keeps its values until the game restarts; the next launch is a first launch.
class ResetProgressCheat : public Engine::Component {
public:
    void ResetProgress();
};

}  // namespace Game
