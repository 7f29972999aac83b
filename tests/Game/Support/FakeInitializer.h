#pragma once

#include "Game/Utilities/IInitializer.h"

namespace GameTest {

// The lifecycle hub without a scene: fire the phases by hand, in the game's order.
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
    void Deinitialize() { _deinitialized.Invoke(); }

private:
    Engine::Event<> _prepare, _initialized, _started, _deinitialized;
};

}  // namespace GameTest
