/*
 * Turns the engine's component callbacks into events for plain objects: the first frame fires
 * OnStart, and each frame fires OnUpdate.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Time.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Utilities/IUpdateProvider.h"

namespace Game {

class UpdateProvider : public Engine::Component, public IUpdateProvider {
public:
    using Interfaces = Engine::Interfaces<IUpdateProvider>;

    Engine::Event<>& OnStart() override { return _onStart; }
    Engine::Event<float>& OnUpdate() override { return _onUpdate; }

protected:
    void OnFirstFrame() override { _onStart.Invoke(); }
    // The clock is read once here, so all subscribers get the same delta.
    void EveryFrame() override { _onUpdate.Invoke(Engine::Time::DeltaTime()); }

private:
    Engine::Event<> _onStart;
    Engine::Event<float> _onUpdate;
};

}  // namespace Game
