#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Component.h"

namespace Engine {

// Plays one clip at a time through the runtime's AudioSystem. IsPlaying is answered by the mixer
// when a device is open and otherwise by a clock on unscaled time over the clip's length at the
// source's pitch, so silent runs (tests, headless) see the same playing window.
class AudioSource : public Component {
public:
    // Changing the clip stops what is playing.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return _clip; }

    float Volume() const { return _volume; }
    // Clamped to [0, 1]; applies to a sound already playing.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Clamped to [0.05, 4]; taken when playback starts.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    // Taken when playback starts.
    void SetLoop(bool loop) { _loop = loop; }

    // Starts the clip from the beginning (restarting it if it was playing). No clip: nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds one pass of the clip lasts at the current pitch.
    float PlayLength() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestruction() override { Stop(); }

private:
    AudioSystem* System() const;

    AudioClipPtr _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;

    bool _playing = false;
    bool _playingLoop = false;
    double _startTime = 0.0;
    float _length = 0.0f;
    AudioSystem::Voice _voice;
};

}  // namespace Engine
