#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Tweening/TweenPool.h"

namespace Engine {

// Moves tween records along their timelines: delays, cycles (restart / yoyo), direction, sequences
// and their nested tweens, and the callbacks on the way. Callbacks may create, kill or control any
// tween; the manager keeps killed records in place until no callback is running, so every record
// reached here stays valid while this code works on it.
class TweenPlayer {
public:
    explicit TweenPlayer(TweenPool& pool) : _pool(pool) {}

    // Advances a top-level record by dt seconds of its own clock; false once it should die
    // (completed with auto-kill, killed meanwhile, or its target was destroyed).
    bool Step(std::uint32_t index, float dt);
    // Jumps to the end (the end of the current cycle for infinite loops) and fires the completion
    // callbacks; false when the record should die.
    bool Complete(std::uint32_t index);
    // Back to the start values of the first cycle, playing forward.
    void Restart(std::uint32_t index, bool includeDelay);

private:
    void Startup(std::uint32_t index);
    void Evaluate(std::uint32_t index, bool fire);
    void GoTo(std::uint32_t sequence, float time, bool fire);
    void ApplyChild(std::uint32_t child, float local, float previousLocal, bool fire, bool forward);
    // A sequence is about to play cycle `loopIndex` forward from its start.
    void BeginForwardCycle(std::uint32_t sequence);
    void Invoke(std::function<void()>& slot);
    // Marks the tween complete and runs its completion callbacks; false when it is to be freed.
    bool Finish(TweenRecord& r);

    TweenPool& _pool;
};

}  // namespace Engine
