#pragma once

#include "Engine/Animation/AnimatorPose.h"
#include "Engine/Animation/ProceduralClip.h"

namespace Engine {

// The running state of one procedural clip inside an animator.
class ClipPlayback {
public:
    explicit ClipPlayback(ProceduralClip clip);

    const ProceduralClip& Clip() const { return _clip; }
    int ParameterId() const { return _parameterId; }

    // Triggered clips: plays from the start (a fallen target ignores further triggers).
    void Start();
    // Moves the clip on by deltaTime seconds; `value` is the float parameter for driven clips.
    void Advance(float deltaTime, float value);
    // The offset for the target's rest pose (the recoil pushes along the rest rotation's back).
    AnimatorPose Pose(const Quaternion& restRotation) const;

    bool HasStarted() const { return _started; }
    // A triggered clip between its start and its end; a fallen target counts as finished.
    bool IsPlaying() const;
    // Seconds since the trigger, or the bob phase for a walk bob.
    float Time() const { return _time; }
    void Reset();

private:
    float Progress() const;

    ProceduralClip _clip;
    int _parameterId;
    bool _started = false;
    float _time = 0.0f;
    float _phase = 0.0f;      // WalkBob, in bobs
    float _bobHeight = 0.0f;  // WalkBob
    float _roll = 0.0f;       // Lean, degrees
};

}  // namespace Engine
