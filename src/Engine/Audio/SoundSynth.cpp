/*
 * Renders a recipe into float samples and wraps them in a clip. RenderSamples first brings the
 * recipe's values into range, then for each sample works out the swept frequency, reads the
 * waveform at the current phase, advances the phase and applies the envelope and volume. Noise
 * comes from generators local to the call, so no state carries over between renders.
 */
#include "Engine/Audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {
namespace {

constexpr float MIN_DURATION = 0.001f;
constexpr float MAX_DURATION = 10.0f;
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// xorshift32: tiny, fast and identical on every platform.
class NoiseSource {
public:
    // Zero is replaced because xorshift would stay at zero for ever.
    explicit NoiseSource(std::uint32_t seed) : _state(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;  // [-1, 1)
    }

private:
    std::uint32_t _state;
};

// NaN reads as 0, so bad data gives silence rather than garbage.
float Clamp01Safe(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

float Tone(Waveform waveform, float phase) {
    switch (waveform) {
        case Waveform::Sine: return std::sin(TWO_PI * phase);
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Waveform::Saw: return 2.0f * phase - 1.0f;
        case Waveform::Noise: return 0.0f;  // drawn by the caller
    }
    return 0.0f;
}

// Exponential sweep, optionally quantised into equal-ratio notes.
float FrequencyAt(const SoundRecipe& r, float f0, float f1, float progress) {
    // With 3 steps, progress 0.4 falls in note 1 and t becomes 0.5; the last note lands exactly on
    // f1.
    float t = progress;
    if (r.steps >= 2) {
        int note = std::min(r.steps - 1, static_cast<int>(progress * static_cast<float>(r.steps)));
        t = static_cast<float>(note) / static_cast<float>(r.steps - 1);
    }
    // Equal steps of t give equal ratios: 200 to 800 Hz passes 400 at the midpoint. The caller
    // keeps f0 at 1 Hz or more, so the division is never by zero.
    return f0 * std::pow(f1 / f0, t);
}

}  // namespace

std::vector<float> SoundSynth::RenderSamples(const SoundRecipe& r, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : DEFAULT_SAMPLE_RATE;
    const float fRate = static_cast<float>(rate);
    const float duration = std::clamp(r.duration, MIN_DURATION, MAX_DURATION);
    const auto count = static_cast<std::size_t>(std::max(1.0f, std::round(duration * fRate)));

    float attack = std::max(0.0f, r.attack);
    float decay = std::max(0.0f, r.decay);
    // Both are shrunk by the same factor, keeping their proportion: 0.05 and 0.15 in a 0.1 s sound
    // become 0.025 and 0.075.
    if (attack + decay > duration) {
        const float fit = duration / (attack + decay);
        attack *= fit;
        decay *= fit;
    }
    const float volume = Clamp01Safe(r.volume);
    const float noiseMix = Clamp01Safe(r.noiseMix);
    // A held-noise level may change every sample; tones stop at the Nyquist limit.
    const float maxFrequency = r.waveform == Waveform::Noise ? fRate : fRate * 0.5f;
    const float f0 = std::clamp(r.startFrequency, 1.0f, maxFrequency);
    const float f1 = std::clamp(r.endFrequency, 1.0f, maxFrequency);

    NoiseSource held(r.seed);
    // A different seed for the noise mixed into tones; the multiplication wraps, which is well
    // defined for unsigned values.
    NoiseSource white(r.seed * 2654435761u + 1u);
    float heldLevel = held.Next();
    float phase = 0.0f;

    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / fRate;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        float frequency = FrequencyAt(r, f0, f1, progress);
        if (r.vibratoDepth != 0.0f && r.vibratoRate > 0.0f)
            frequency *= 1.0f + r.vibratoDepth * std::sin(TWO_PI * r.vibratoRate * t);
        // Vibrato can push the frequency back out of range.
        frequency = std::clamp(frequency, 1.0f, maxFrequency);

        float value;
        if (r.waveform == Waveform::Noise) {
            value = heldLevel;
        } else {
            value = Tone(r.waveform, phase);
            if (noiseMix > 0.0f) value = (1.0f - noiseMix) * value + noiseMix * white.Next();
        }
        // Phase is summed up rather than computed from time, so the wave stays continuous while
        // the frequency changes. At 441 Hz and a rate of 44100 it gains 0.01 a sample and wraps
        // after about 100.
        phase += frequency / fRate;
        if (phase >= 1.0f) {
            phase -= std::floor(phase);
            // Noise holds its level for a whole cycle, which is how the frequency sets its
            // coarseness.
            if (r.waveform == Waveform::Noise) heldLevel = held.Next();
        }

        float envelope = 1.0f;
        if (attack > 0.0f && t < attack) envelope = t / attack;
        const float remaining = duration - t;
        if (decay > 0.0f && remaining < decay) envelope = std::min(envelope, std::max(0.0f, remaining / decay));
        out[i] = value * envelope * volume;
    }
    return out;
}

AudioClipPtr SoundSynth::Render(const SoundRecipe& recipe, int sampleRate) {
    // Resolved here too, because the clip must carry the rate its samples were really rendered at.
    const int rate = sampleRate > 0 ? sampleRate : DEFAULT_SAMPLE_RATE;
    return AudioClip::Create(recipe.name, RenderSamples(recipe, rate), rate);
}

}  // namespace Engine
