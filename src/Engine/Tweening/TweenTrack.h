#pragma once

#include "Engine/Tweening/TweenRecord.h"

namespace Engine {

// Reads and writes the value a tweener animates: transform properties or a custom getter/setter.
class TweenTrack {
public:
    // Captures the start value from the target and derives the end value (look-at rotations, ...).
    static void Capture(TweenRecord& record);
    // Writes the value for eased progress p (0 = start, 1 = end).
    static void Apply(TweenRecord& record, float p);

    // The offset factor of a punch at progress p: starts and ends at 0, `swings` half-swings in
    // between with a decaying amplitude; swings past the start are scaled by `elasticity`.
    static float PunchWave(float p, int swings, float elasticity);
    // Height of a jump arc at progress p for `jumps` equal hops, each reaching 1 at its middle.
    static float JumpArc(float p, int jumps);
};

}  // namespace Engine
