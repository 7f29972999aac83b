#pragma once

#include "Engine/Core/Component.h"

namespace Game {

class DebugModeActivator;

// One invisible cell of the hidden pad: a press enters its digit.
class DebugModeActivatorButton : public Engine::Component {
public:
    void SetUp(DebugModeActivator& activator, char input) {
        _debugModeActivator = &activator;
        _char = input;
    }
    char Input() const { return _char; }
    void SendInput();

private:
    DebugModeActivator* _debugModeActivator = nullptr;
    char _char = '0';
};

}  // namespace Game
