#pragma once

#include "Game/Utilities/IUpdateProvider.h"

namespace GameTest {

// A tick provider driven by hand: Start() is the first frame, Update(dt) one more frame of dt seconds.
class FakeUpdateProvider : public Game::IUpdateProvider {
public:
    Engine::Event<>& OnStart() override { return _onStart; }
    Engine::Event<float>& OnUpdate() override { return _onUpdate; }
    void Start() { _onStart.Invoke(); }
    void Update(float deltaTime) { _onUpdate.Invoke(deltaTime); }

private:
    Engine::Event<> _onStart;
    Engine::Event<float> _onUpdate;
};

}  // namespace GameTest
