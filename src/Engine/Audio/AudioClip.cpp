/*
 * Holds immutable mono samples and measures their length and peak.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {
namespace {
// Atomic, so clips created on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate > 0 ? sampleRate : 44100),
      _id(g_nextClipId.fetch_add(1)) {}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

// The constructor replaces a rate of zero or less with 44100, so this never divides by zero; 22050
// samples at 44100 last 0.5 s.
float AudioClip::Duration() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : _samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace Engine
