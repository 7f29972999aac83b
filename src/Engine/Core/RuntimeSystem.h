#pragma once

namespace Engine {

class Runtime;

// An engine service driven by the frame loop (physics, tweening, input, rendering). Hooks run in
// the order the systems were added.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    // Start of the frame, before any component runs: input is read here.
    virtual void BeforeFrame(Runtime&) {}
    // After the components' EveryFixedStep of one fixed step.
    virtual void FixedStep(Runtime&, float /*fixedDeltaTime*/) {}
    // After the every-frame calls and the routines, with the frame's scaled and unscaled times.
    virtual void Frame(Runtime&, float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // After the after-frame calls.
    virtual void Render(Runtime&) {}
    // After end-of-frame destruction and scene loads.
    virtual void EndFrame(Runtime&) {}
};

}  // namespace Engine
