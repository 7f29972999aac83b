/*
 * Builds clip descriptions by filling in just the fields a kind uses and leaving the rest at their
 * defaults. Some fields serve several kinds, so their meaning depends on kind. The target stays
 * empty until On names a descendant.
 */
#include "Engine/Animation/ProceduralClip.h"

#include <utility>

namespace Engine {

ProceduralClip ProceduralClip::Recoil(std::string trigger, float distance, float duration) {
    ProceduralClip c;
    c.kind = ProceduralClipKind::Recoil;
    c.parameter = std::move(trigger);
    c.distance = distance;
    c.duration = duration;
    return c;
}

// The sink depth is stored in distance, the field Recoil uses for its push.
ProceduralClip ProceduralClip::Fall(std::string trigger, float angle, float sink, float duration) {
    ProceduralClip c;
    c.kind = ProceduralClipKind::Fall;
    c.parameter = std::move(trigger);
    c.angle = angle;
    c.distance = sink;
    c.duration = duration;
    return c;
}

// With the defaults a speed of 5 bobs 0.1 high, twice a second. maxAmplitude stays 0, so the
// height is uncapped unless the caller sets it.
ProceduralClip ProceduralClip::WalkBob(std::string speedParameter, float amplitudePerSpeed, float bobsPerSecondPerSpeed) {
    ProceduralClip c;
    c.kind = ProceduralClipKind::WalkBob;
    c.parameter = std::move(speedParameter);
    c.amplitude = amplitudePerSpeed;
    c.frequency = bobsPerSecondPerSpeed;
    return c;
}

// Always overwrites angle, whose default of -90 suits Fall.
ProceduralClip ProceduralClip::Lean(std::string directionParameter, float maxAngle, float sharpness) {
    ProceduralClip c;
    c.kind = ProceduralClipKind::Lean;
    c.parameter = std::move(directionParameter);
    c.angle = maxAngle;
    c.sharpness = sharpness;
    return c;
}

ProceduralClip ProceduralClip::PopIn(std::string trigger, float duration, float startScale, float peakScale) {
    ProceduralClip c;
    c.kind = ProceduralClipKind::PopIn;
    c.parameter = std::move(trigger);
    c.duration = duration;
    c.startScale = startScale;
    c.peakScale = peakScale;
    return c;
}

}  // namespace Engine
