#pragma once

namespace Engine {

// How a tween's progress (0..1 in time) maps to progress in value.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    OutCubic,
    OutBack,    // overshoots the end, then settles; the parameter is the overshoot (default 1.70158)
    InBounce,
    OutBounce,
    Flash,      // runs back and forth; the parameter is the number of runs (default 3). Odd counts finish
                // on the end value, even counts on the start value.
};

// Tweens (moves, scales, rotations, jumps, punches, value tweens) use this ease unless told otherwise.
// Sequences are the exception: a sequence's own ease defaults to Linear, so it keeps its children's
// timing unless an ease is asked for on the whole sequence.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr Ease DEFAULT_SEQUENCE_EASE = Ease::Linear;

// Eased progress for time progress t in [0, 1]; every ease maps 0 to 0 and 1 to 1, except Flash with an
// even count, which ends where it started.
float EaseValue(Ease ease, float t);
float EaseValue(Ease ease, float t, float parameter);

}  // namespace Engine
