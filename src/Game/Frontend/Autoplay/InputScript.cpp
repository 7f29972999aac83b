#include "Game/Frontend/Autoplay/InputScript.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"

namespace Game {

InputScript& InputScript::Install(Engine::Runtime& runtime, std::vector<InputStep> steps) {
    Engine::SceneObject& host = runtime.CreateObject("InputScript");
    runtime.KeepAcrossLoads(host);
    auto& script = host.AddComponent<InputScript>();
    script._steps = std::move(steps);
    return script;
}

std::vector<std::string> InputScript::Remaining() const {
    std::vector<std::string> names;
    for (std::size_t i = _next; i < _steps.size(); ++i) names.push_back(_steps[i].name);
    return names;
}

bool InputScript::Ready(const InputStep& step) const {
    return step.tap.empty() || AutoplayTapper::Tappable(GetRuntime().ActiveScene(), step.tap);
}

void InputScript::EveryFrame() {
    Engine::Input* input = GetRuntime().GetSystem<Engine::Input>();
    if (!input) return;
    _tapper.Bind(*input);
    // Last frame's press is released first: a tap or key press lasts one frame, as a quick finger's.
    _tapper.Update();
    if (_held != Engine::Key::Unknown) input->InjectKeyUp(_held);
    _held = Engine::Key::Unknown;
    if (Finished()) return;

    const InputStep& step = _steps[_next];
    // A control that goes away (a scene load, a closing panel) starts the wait again.
    _readyFrames = Ready(step) ? _readyFrames + 1 : 0;
    if (_readyFrames < SETTLE_FRAMES) return;
    if (step.tap.empty()) {
        input->InjectKeyDown(step.key);
        _held = step.key;
    } else if (!_tapper.Tap(GetRuntime().ActiveScene(), step.tap)) {
        return;
    }
    Engine::Log::Info("[Input] {} at frame {}", step.name, Engine::Time::FrameCount());
    ++_next;
    _readyFrames = 0;
}

void InputScript::OnDestruction() { _tapper.Unbind(); }

}  // namespace Game
