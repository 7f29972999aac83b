#pragma once

namespace Engine {

// What a looping tween does at the end of each cycle.
enum class LoopType {
    Restart,  // jump back to the start and play forward again
    Yoyo,     // play the next cycle backwards, then forwards, ...
};

// SetLoops(INFINITE_LOOPS) repeats until the tween is killed.
inline constexpr int INFINITE_LOOPS = -1;

}  // namespace Engine
