#pragma once

#include <functional>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"

namespace Engine {
class AudioSource;
}

namespace Game {

// One playback voice of the sound controller. While its clip plays it checks once per frame
// whether the source has finished, then hands itself back through `onEnd`; an idle voice is
// switched off so it costs nothing per frame.
class SFXSound : public Engine::Component {
public:
    SFXSound() { SetEnabled(false); }

    // Found on the voice's object when not set by its template.
    Engine::AudioSource* source = nullptr;
    std::function<void(SFXSound&)> onEnd;

    // Starts `clip` from its beginning; no clip: the voice ends on the next frame.
    void Play(Engine::AudioClipPtr clip);
    bool Playing() const { return Enabled(); }

protected:
    void OnCreate() override;
    void EveryFrame() override;
};

}  // namespace Game
