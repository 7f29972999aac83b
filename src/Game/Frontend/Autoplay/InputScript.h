#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Input/Key.h"
#include "Game/Frontend/Autoplay/AutoplayTapper.h"

namespace Engine {
class Runtime;
}

namespace Game {

// One thing a player does: tap the control at a scene path, or press a key (when `tap` is empty).
struct InputStep {
    std::string tap;
    Engine::Key key = Engine::Key::Unknown;
    std::string name;  // as the command line wrote it, for the log
};

// Does a short list of taps and key presses in order, through the input system as a finger or a
// keyboard would (--tap, --key): it brings a screen up for a screenshot, or walks a flow in a test.
// A step waits until its control can be tapped and the screen has stood still a moment (pop-ins
// done), so the same list reaches the same state however long loading takes.
class InputScript : public Engine::Component {
public:
    // Frames a step waits once it could be taken: a third of a second at 60 frames a second.
    static constexpr int SETTLE_FRAMES = 20;

    // A persistent object carrying the script, so it goes on across scene loads.
    static InputScript& Install(Engine::Runtime& runtime, std::vector<InputStep> steps);

    bool Finished() const { return _next >= _steps.size(); }
    // The steps not taken yet, as the command line wrote them.
    std::vector<std::string> Remaining() const;

protected:
    void EveryFrame() override;
    void OnDestruction() override;

private:
    bool Ready(const InputStep& step) const;

    std::vector<InputStep> _steps;
    std::size_t _next = 0;
    int _readyFrames = 0;
    AutoplayTapper _tapper;
    Engine::Key _held = Engine::Key::Unknown;
};

}  // namespace Game
