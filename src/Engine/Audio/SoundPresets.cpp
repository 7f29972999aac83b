/*
 * Builds the ready-made sound recipes. Each preset passes its main shape through Make and then
 * sets the few extra fields it needs; the rest keep SoundRecipe's defaults.
 */
#include "Engine/Audio/SoundPresets.h"

namespace Engine {
namespace {
SoundRecipe Make(const char* name, Waveform waveform, float startHz, float endHz, float duration, float attack,
                 float decay, float volume) {
    SoundRecipe r;
    r.name = name;
    r.waveform = waveform;
    r.startFrequency = startHz;
    r.endFrequency = endHz;
    r.duration = duration;
    r.attack = attack;
    r.decay = decay;
    r.volume = volume;
    return r;
}
}  // namespace

SoundRecipe SoundPresets::Blip() { return Make("blip", Waveform::Square, 880.0f, 1320.0f, 0.08f, 0.002f, 0.05f, 0.35f); }

SoundRecipe SoundPresets::Thud() {
    SoundRecipe r = Make("thud", Waveform::Sine, 160.0f, 50.0f, 0.18f, 0.002f, 0.14f, 0.8f);
    // Noise makes up 15% of the mix; the fixed seed makes each render identical.
    r.noiseMix = 0.15f;
    r.seed = 7;
    return r;
}

SoundRecipe SoundPresets::Zap() {
    SoundRecipe r = Make("zap", Waveform::Saw, 1800.0f, 200.0f, 0.2f, 0.002f, 0.08f, 0.4f);
    r.vibratoDepth = 0.05f;
    r.vibratoRate = 30.0f;
    return r;
}

SoundRecipe SoundPresets::Explosion() {
    // For noise these are redraw rates: from 1200 new levels a second down to 60, so the burst
    // grows coarser as it fades.
    SoundRecipe r = Make("explosion", Waveform::Noise, 1200.0f, 60.0f, 0.7f, 0.005f, 0.6f, 0.8f);
    r.seed = 1234;
    return r;
}

SoundRecipe SoundPresets::PickupChime() {
    SoundRecipe r = Make("pickup", Waveform::Triangle, 988.0f, 1976.0f, 0.24f, 0.002f, 0.1f, 0.5f);
    // Three notes of 0.08 s each at about 988, 1397 and 1976 Hz, since steps are spaced by equal
    // ratios.
    r.steps = 3;
    r.vibratoDepth = 0.01f;
    r.vibratoRate = 6.0f;
    return r;
}

}  // namespace Engine
