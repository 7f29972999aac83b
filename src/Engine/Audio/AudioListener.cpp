/*
 * Keeps one process-wide volume in an atomic, starting at full.
 */
#include "Engine/Audio/AudioListener.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<float> g_volume{1.0f};
}

void AudioListener::SetVolume(float volume) {
    // NaN fails the first comparison and becomes 0.
    g_volume.store(volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f);
}

float AudioListener::Volume() { return g_volume.load(); }

}  // namespace Engine
