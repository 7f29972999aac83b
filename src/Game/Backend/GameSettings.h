#pragma once

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/IGameSettings.h"

namespace Game {

// Run-independent settings, held in memory for the life of the application; all start cleared.
class GameSettings : public IGameSettings {
public:
    using Interfaces = Engine::Interfaces<IGameSettings>;

    Engine::Event<>& OnEnableDebugMode() override { return _onEnableDebugMode; }
    bool IsEndlessMode() const override { return _isEndlessMode; }
    void SetIsEndlessMode(bool value) override { _isEndlessMode = value; }
    bool IsDebugMode() const override { return _isDebugMode; }
    // Nothing reads it: the frame rate is set directly where it matters.
    int FpsLimit() const override { return _fpsLimit; }
    void SetFpsLimit(int value) override { _fpsLimit = value; }
    bool GamePaused() const override { return _gamePaused; }
    void SetGamePaused(bool value) override { _gamePaused = value; }
    void EnableDebugMode() override;

private:
    Engine::Event<> _onEnableDebugMode;
    bool _isEndlessMode = false;
    bool _isDebugMode = false;
    int _fpsLimit = 0;
    bool _gamePaused = false;
};

}  // namespace Game
