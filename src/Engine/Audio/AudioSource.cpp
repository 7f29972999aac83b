/*
 * Plays one clip at a time through a voice of the audio system. Play also notes the start time and
 * length, so a source that got no voice still reports playing for as long as the clip would last.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Engine {

AudioSystem* AudioSource::System() const { return GetRuntime().GetSystem<AudioSystem>(); }

void AudioSource::SetClip(AudioClipPtr clip) {
    // The old clip's voice must not outlive the swap; setting the same clip again leaves it
    // playing.
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
    if (_voice)
        if (auto* system = System()) system->SetVolume(_voice, _volume);
}

void AudioSource::SetPitch(float pitch) { _pitch = pitch > 0.05f ? (pitch < 4.0f ? pitch : 4.0f) : 0.05f; }

// The pitch is kept at 0.05 or more, so the division is sound; a 1 s clip at pitch 2 lasts 0.5 s.
float AudioSource::PlayLength() const { return _clip ? _clip->Duration() / _pitch : 0.0f; }

void AudioSource::Play() {
    Stop();
    if (!_clip || _clip->Samples().empty()) return;
    _playing = true;
    // Loop and length are fixed here, so later changes don't alter the voiceless timing.
    _playingLoop = _loop;
    _startTime = Time::UnscaledTimeSinceStart();
    _length = PlayLength();
    if (auto* system = System()) _voice = system->Start(_clip, _volume, _pitch, _loop);
}

void AudioSource::Stop() {
    if (_voice)
        if (auto* system = System()) system->Stop(_voice);
    _voice = {};
    _playing = false;
}

bool AudioSource::IsPlaying() const {
    if (!_playing) return false;
    if (_voice) {
        auto* system = System();
        return system && system->IsPlaying(_voice);
    }
    if (_playingLoop) return true;
    return Time::UnscaledTimeSinceStart() - _startTime < static_cast<double>(_length);
}

}  // namespace Engine
