#pragma once

#include "Game/Utilities/IInitializer.h"

namespace GameTest {

// The four lifecycle phases, fired by hand.
class FakeInitializer : public Game::IInitializer {
public:
    Engine::Event<>& OnPrepareInitialize() override { return _prepare; }
    Engine::Event<>& OnGameInitialized() override { return _initialized; }
    Engine::Event<>& OnGameplayStarted() override { return _started; }
    Engine::Event<>& OnDeinitialized() override { return _deinitialized; }

    void InitializeGameplay() {
        _prepare.Invoke();
        _initialized.Invoke();
    }
    void StartGameplay() { _started.Invoke(); }

private:
    Engine::Event<> _prepare;
    Engine::Event<> _initialized;
    Engine::Event<> _started;
    Engine::Event<> _deinitialized;
};

}  // namespace GameTest
