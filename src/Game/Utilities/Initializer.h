#pragma once

#include "Engine/Core/Component.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

// Project-wide hub: outlives every gameplay scene, so its subscribers follow the subscribe /
// unsubscribe convention. It keeps no phase state and does not guard against repeated phases.
class Initializer : public Engine::Component, public IInitializer {
public:
    using Interfaces = Engine::Interfaces<IInitializer>;

    Engine::Event<>& OnPrepareInitialize() override { return _onPrepareInitialize; }
    Engine::Event<>& OnGameInitialized() override { return _onGameInitialized; }
    Engine::Event<>& OnGameplayStarted() override { return _onGameplayStarted; }
    Engine::Event<>& OnDeinitialized() override { return _onDeinitialized; }

    void InitializeGameplay() {
        _onPrepareInitialize.Invoke();
        _onGameInitialized.Invoke();
    }
    void StartGameplay() { _onGameplayStarted.Invoke(); }
    void Deinitialize() { _onDeinitialized.Invoke(); }

private:
    Engine::Event<> _onPrepareInitialize;
    Engine::Event<> _onGameInitialized;
    Engine::Event<> _onGameplayStarted;
    Engine::Event<> _onDeinitialized;
};

}  // namespace Game
