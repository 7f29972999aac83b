#pragma once

#include "Engine/Core/Component.h"
#include "Engine/DependencyInjection/Container.h"
#include "Game/Utilities/IUpdateProvider.h"

namespace Game {

class UpdateProvider : public Engine::Component, public IUpdateProvider {
public:
    using Interfaces = Engine::Interfaces<IUpdateProvider>;

    Engine::Event<>& OnStart() override { return _onStart; }
    Engine::Event<>& OnUpdate() override { return _onUpdate; }

protected:
    void OnFirstFrame() override { _onStart.Invoke(); }
    void EveryFrame() override { _onUpdate.Invoke(); }

private:
    Engine::Event<> _onStart;
    Engine::Event<> _onUpdate;
};

}  // namespace Game
