#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/IGameSettings.h"

namespace Game {

// The start-up scene's router: the very first launch goes straight into a run, every later launch
// to the main menu.
class ForceGameplay : public Engine::Component {
public:
    static constexpr const char* FirstTry = "FirstTry";

    void Construct(IGameSettings& gameSettings) { _gameSettings = &gameSettings; }

protected:
    void OnFirstFrame() override;

private:
    IGameSettings* _gameSettings = nullptr;
};

}  // namespace Game
