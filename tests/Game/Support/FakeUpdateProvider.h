#pragma once

#include "Game/Utilities/IUpdateProvider.h"

namespace GameTest {

// A tick provider driven by hand: Start() is the first frame, Update() one more frame.
class FakeUpdateProvider : public Game::IUpdateProvider {
public:
    Engine::Event<>& OnStart() override { return _onStart; }
    Engine::Event<>& OnUpdate() override { return _onUpdate; }
    void Start() { _onStart.Invoke(); }
    void Update() { _onUpdate.Invoke(); }

private:
    Engine::Event<> _onStart;
    Engine::Event<> _onUpdate;
};

}  // namespace GameTest
