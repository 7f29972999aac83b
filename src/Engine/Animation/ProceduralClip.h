#pragma once

#include <string>

namespace Engine {

enum class ProceduralClipKind {
    Recoil,   // trigger: a quick kick back along the target's local -z and a slower return
    Fall,     // trigger: tips over around the target's local x and sinks; stays down
    WalkBob,  // float (speed): bounces up and down, higher and faster with speed
    Lean,     // float (direction in [-1, 1]): rolls around local z, top toward +x for positive values
    PopIn,    // trigger: scales from startScale past peakScale and settles at 1
};

// One procedural motion bound to an animator parameter, standing in for an authored animation.
// Plain fields so designer data can describe it; the factories give sensible defaults per kind.
struct ProceduralClip {
    ProceduralClipKind kind = ProceduralClipKind::Recoil;
    std::string parameter;  // the trigger or float that drives it
    std::string target;     // a descendant's name; empty moves the animator's own object

    float duration = 0.15f;     // Recoil, Fall, PopIn: seconds of one play
    float distance = 0.12f;     // Recoil: how far back; Fall: how far it sinks
    float angle = -90.0f;       // Fall: degrees around x when lying; Lean: degrees at direction 1
    float amplitude = 0.02f;    // WalkBob: height per unit of speed
    float maxAmplitude = 0.0f;  // WalkBob: height cap, 0 for none
    float frequency = 0.4f;     // WalkBob: bobs per second per unit of speed
    float sharpness = 10.0f;    // Lean: how quickly it follows the parameter (per second; 0 snaps)
    float startScale = 0.8f;    // PopIn
    float peakScale = 1.05f;    // PopIn

    static ProceduralClip Recoil(std::string trigger, float distance = 0.12f, float duration = 0.15f);
    static ProceduralClip Fall(std::string trigger, float angle = -90.0f, float sink = 0.3f, float duration = 0.6f);
    static ProceduralClip WalkBob(std::string speedParameter, float amplitudePerSpeed = 0.02f,
                                  float bobsPerSecondPerSpeed = 0.4f);
    static ProceduralClip Lean(std::string directionParameter, float maxAngle = 15.0f, float sharpness = 10.0f);
    static ProceduralClip PopIn(std::string trigger, float duration = 0.25f, float startScale = 0.8f,
                                float peakScale = 1.05f);

    // Moves the named descendant instead of the animator's own object.
    ProceduralClip& On(std::string targetName) {
        target = std::move(targetName);
        return *this;
    }
    bool IsTriggered() const { return kind != ProceduralClipKind::WalkBob && kind != ProceduralClipKind::Lean; }
};

}  // namespace Engine
