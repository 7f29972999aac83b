#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Core/RuntimeSystem.h"

struct Mix_Chunk;

namespace Engine {

struct AudioSettings {
    // Headless runs never touch the audio subsystem.
    bool headless = false;
    int frequency = 44100;
    int mixChannels = 32;
    int chunkSize = 512;
    // Open the device only once the first frame has been shown: opening it can take a tenth of a
    // second. Until then the system is silent, as without a device.
    bool openAfterFirstFrame = false;
};

// Opens the mixer and plays clips on its channels. Without a device (headless, no sound card, the
// device already taken) it runs silently: sources still keep time, so game logic that waits for a
// sound to end behaves the same.
class AudioSystem final : public RuntimeSystem {
public:
    static constexpr int MAX_CHANNELS = 64;

    // One sound started on a mixer channel.
    struct Voice {
        int channel = -1;
        std::uint32_t serial = 0;
        explicit operator bool() const { return channel >= 0; }
    };

    explicit AudioSystem(AudioSettings settings = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool HasDevice() const { return _device; }
    // The device's real rate (it may differ from the one asked for); the synth default when silent
    // or not open yet (clips made before the device opens are resampled when first played).
    int OutputRate() const { return _outputRate; }
    // A clip rendered at the output rate, so playback needs no resampling.
    AudioClipPtr Synthesize(const SoundRecipe& recipe) const;

    // Used by AudioSource. Start returns an empty voice when silent or when every channel is busy.
    Voice Start(const AudioClipPtr& clip, float volume, float pitch, bool loop);
    bool IsPlaying(Voice voice) const;
    void Stop(Voice voice);
    void SetVolume(Voice voice, float volume);
    int PlayingCount() const;

    void BeforeFrame(Runtime& runtime) override;
    void EndFrame(Runtime& runtime) override;

private:
    struct Channel {
        bool busy = false;
        std::uint32_t serial = 0;
        std::uint32_t finishMark = 0;  // the channel's finish count when this sound started
        std::uint64_t chunkKey = 0;
    };
    struct CachedChunk {
        Mix_Chunk* chunk = nullptr;
        std::weak_ptr<const AudioClip> clip;
    };

    bool OpenDevice();
    void CloseDevice();
    bool ChannelPlaying(int channel) const;
    int FindFreeChannel() const;
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch, std::uint64_t& key);
    void ApplyListenerVolume();
    void PruneChunks();

    AudioSettings _settings;
    bool _device = false;
    int _outputRate = 44100;
    int _channelCount = 0;
    std::vector<Channel> _channels;
    std::unordered_map<std::uint64_t, CachedChunk> _chunks;
    std::uint32_t _nextSerial = 1;
    float _appliedListenerVolume = -1.0f;
    std::int64_t _framesSincePrune = 0;
    bool _warnedBusy = false;
    bool _openPending = false;
    int _framesBegun = 0;
};

}  // namespace Engine
