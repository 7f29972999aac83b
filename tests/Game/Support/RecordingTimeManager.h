#pragma once

#include <string>
#include <vector>

#include "Game/Backend/ITimeManager.h"

namespace GameTest {

// Keeps the time scale the model asked for (instant changes, as the game's time manager applies
// them) and notes each change in a shared event journal when given one.
class RecordingTimeManager : public Game::ITimeManager {
public:
    Engine::Event<float>& OnChangeTimescale() override { return _onChange; }
    void ChangeTimeScaleSmooth(float target, float) override { ChangeTimeScaleInstant(target); }
    void ChangeTimeScaleInstant(float timeScale) override {
        scale = timeScale;
        if (journal) journal->push_back("timeScale " + std::to_string(static_cast<int>(timeScale)));
        _onChange.Invoke(timeScale);
    }
    float scale = 1.0f;
    std::vector<std::string>* journal = nullptr;

private:
    Engine::Event<float> _onChange;
};

}  // namespace GameTest
