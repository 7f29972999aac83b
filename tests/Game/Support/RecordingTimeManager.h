#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Game/Backend/ITimeManager.h"

namespace GameTest {

// Applies instant changes to the engine clock, as the game's time manager does, and notes them
// in a shared event journal when given one.
class RecordingTimeManager : public Game::ITimeManager {
public:
    Engine::Event<float>& OnChangeTimescale() override { return _onChange; }
    void ChangeTimeScaleSmooth(float target, float) override { ChangeTimeScaleInstant(target); }
    void ChangeTimeScaleInstant(float timeScale) override {
        Engine::Time::SetTimeScale(timeScale);
        if (journal) journal->push_back("timeScale " + std::to_string(static_cast<int>(timeScale)));
        _onChange.Invoke(timeScale);
    }
    std::vector<std::string>* journal = nullptr;

private:
    Engine::Event<float> _onChange;
};

}  // namespace GameTest
