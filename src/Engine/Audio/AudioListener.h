#pragma once

namespace Engine {

// The global listener volume: every sound is scaled by it. The sound switch sets 0 or 1.
class AudioListener {
public:
    // Clamped to [0, 1]; anything that is not a number mutes.
    static void SetVolume(float volume);
    static float Volume();
};

}  // namespace Engine
