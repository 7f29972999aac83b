/*
 * Opens the process-wide SDL mixer and plays clips on its channels. Start turns a clip into a
 * device chunk through ChunkFor, which encodes it as a WAV once per clip and pitch and caches it,
 * then takes a free channel and returns a Voice of channel and serial. The mixer thread touches
 * only g_finishCount; the main thread learns that a sound ended by comparing that count with the
 * mark stored at its start. BeforeFrame handles the delayed opening and the listener volume, and
 * EndFrame prunes the cache at intervals.
 */
#include "Engine/Audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/SoundSynth.h"
#include "Engine/Audio/WavEncoder.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr const char* SILENT_MESSAGE = "[Audio] No audio device; running silently";
// About five seconds at 60 frames a second.
constexpr std::int64_t PRUNE_INTERVAL_FRAMES = 300;

// The mixer calls this on its own thread with no user data: count finishes per channel and let
// the main thread compare counts. Nothing else may happen here.
std::atomic<std::uint32_t> g_finishCount[AudioSystem::MAX_CHANNELS];
// The mixer is process-wide; only one system may own it.
std::atomic<bool> g_deviceTaken{false};

void SDLCALL OnChannelFinished(int channel) {
    if (channel >= 0 && channel < AudioSystem::MAX_CHANNELS)
        g_finishCount[channel].fetch_add(1, std::memory_order_release);
}

// Maps [0, 1] to the mixer's integer scale, so 0.5 becomes 64 of 128. NaN fails the first
// comparison and gives 0.
int ToMixVolume(float volume) {
    const float v = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// NaN ends up at 0.05. The upper limit also keeps the pitch key in ChunkFor at 400 or less, within
// the ten bits reserved for it.
float SafePitch(float pitch) { return pitch > 0.05f ? (pitch < 4.0f ? pitch : 4.0f) : 0.05f; }

}  // namespace

AudioSystem::AudioSystem(AudioSettings settings) : _settings(settings) {
    // Set before any early return, so Synthesize has a usable rate even if no device is ever
    // opened.
    _outputRate = SoundSynth::DEFAULT_SAMPLE_RATE;
    // Headless wins over openAfterFirstFrame: no opening is left pending.
    if (_settings.headless) {
        Log::Info(SILENT_MESSAGE);
        return;
    }
    if (_settings.openAfterFirstFrame) {
        _openPending = true;
        return;
    }
    _device = OpenDevice();
}

AudioSystem::~AudioSystem() { CloseDevice(); }

bool AudioSystem::OpenDevice() {
    // Claims the mixer in one atomic step. Each failure below must hand the claim back, or no
    // later system could open the device.
    if (g_deviceTaken.exchange(true)) {
        Log::Info("{} (the mixer is already in use)", SILENT_MESSAGE);
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("{} ({})", SILENT_MESSAGE, SDL_GetError());
        g_deviceTaken = false;
        return false;
    }
    const int requestedRate = _settings.frequency > 0 ? _settings.frequency : SoundSynth::DEFAULT_SAMPLE_RATE;
    // On failure the steps are undone in reverse: first the subsystem, then the claim.
    if (Mix_OpenAudio(requestedRate, MIX_DEFAULT_FORMAT, 2, std::max(64, _settings.chunkSize)) != 0) {
        Log::Info("{} ({})", SILENT_MESSAGE, Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_deviceTaken = false;
        return false;
    }
    // The device may have given us another rate or layout than we asked for.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0) rate = requestedRate;
    _outputRate = rate;
    // The upper bound matches the size of g_finishCount, which is indexed by channel. The count
    // kept is the one the mixer returns, not the one requested.
    _channelCount = Mix_AllocateChannels(std::clamp(_settings.mixChannels, 1, MAX_CHANNELS));
    _channels.assign(static_cast<std::size_t>(_channelCount), Channel{});
    Mix_ChannelFinished(&OnChannelFinished);
    _appliedListenerVolume = -1.0f;
    ApplyListenerVolume();
    Log::Info("[Audio] Device open: {} Hz, {} output channels, {} mixer channels", rate, channels, _channelCount);
    return true;
}

// Does nothing for a system without the device, so it cannot release a claim held by another one.
// Channels are halted before their chunks are freed, and chunks are freed while the mixer is still
// open.
void AudioSystem::CloseDevice() {
    if (!_device) return;
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& [key, cached] : _chunks) Mix_FreeChunk(cached.chunk);
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _device = false;
    g_deviceTaken = false;
}

AudioClipPtr AudioSystem::Synthesize(const SoundRecipe& recipe) const {
    return SoundSynth::Render(recipe, _outputRate);
}

// A sound that ends by itself leaves busy set; only the count moves. With a mark of 4, the
// callback raises the count to 5 and the channel reads as free. The index must be below
// _channelCount.
bool AudioSystem::ChannelPlaying(int channel) const {
    const Channel& ch = _channels[static_cast<std::size_t>(channel)];
    return ch.busy && g_finishCount[channel].load(std::memory_order_acquire) == ch.finishMark;
}

// Takes the lowest free index, or gives -1 when none is free.
int AudioSystem::FindFreeChannel() const {
    for (int c = 0; c < _channelCount; ++c)
        if (!ChannelPlaying(c)) return c;
    return -1;
}

// Returns the cached device copy or encodes a new one; null when loading fails, which is not
// cached, so the next start tries again. The cache keeps ownership of the chunk, and key tells the
// caller which entry its channel uses.
Mix_Chunk* AudioSystem::ChunkFor(const AudioClipPtr& clip, float pitch, std::uint64_t& key) {
    // Pitch in hundredths keeps the number of device copies of a clip small.
    const auto pitchKey = static_cast<std::uint64_t>(std::lround(pitch * 100.0f));
    // Clip id 3 at pitch 1.25 gives 3 * 1024 + 125 = 3197.
    key = (clip->Id() << 10) | pitchKey;
    auto found = _chunks.find(key);
    if (found != _chunks.end()) return found->second.chunk;

    // Encodes at the rounded pitch, not the requested one, so the copy suits every request that
    // shares its key: 1.251 and 1.25 both use 125.
    const std::vector<std::uint8_t> wav = WavEncoder::Encode(*clip, _outputRate, static_cast<float>(pitchKey) / 100.0f);
    // The stream reads wav in place, so wav must outlive the load. The 1 passed to Mix_LoadWAV_RW
    // makes it close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning("[Audio] Could not load clip '{}': {}", clip->Name(), Mix_GetError());
        return nullptr;
    }
    _chunks.emplace(key, CachedChunk{chunk, clip});
    return chunk;
}

AudioSystem::Voice AudioSystem::Start(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    if (!_device || !clip || clip->Samples().empty()) return {};
    ApplyListenerVolume();
    std::uint64_t key = 0;
    Mix_Chunk* chunk = ChunkFor(clip, SafePitch(pitch), key);
    if (!chunk) return {};
    const int c = FindFreeChannel();
    if (c < 0) {
        // Logged once per system, as the flag is never cleared.
        if (!_warnedBusy) Log::Warning("[Audio] All {} mixer channels busy; sound dropped", _channelCount);
        _warnedBusy = true;
        return {};
    }
    Channel& ch = _channels[static_cast<std::size_t>(c)];
    // Read the mark before starting: a very short sound may finish before Mix_PlayChannel returns.
    ch.finishMark = g_finishCount[c].load(std::memory_order_acquire);
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(c, ToMixVolume(volume));
    // The mixer takes a repeat count: -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(c, chunk, loop ? -1 : 0) < 0) {
        ch.busy = false;
        return {};
    }
    ch.busy = true;
    // A new serial makes voices from earlier sounds on this channel stale.
    ch.serial = _nextSerial++;
    ch.chunkKey = key;
    return {c, ch.serial};
}

// False for an empty voice, and for an old one whose channel has since been given to another
// sound.
bool AudioSystem::IsPlaying(Voice voice) const {
    if (!_device || voice.channel < 0 || voice.channel >= _channelCount) return false;
    return _channels[static_cast<std::size_t>(voice.channel)].serial == voice.serial && ChannelPlaying(voice.channel);
}

void AudioSystem::Stop(Voice voice) {
    // Without this check a stale voice would halt the newer sound on its channel.
    if (!IsPlaying(voice)) return;
    Mix_HaltChannel(voice.channel);  // runs the finish callback, which frees the channel
    _channels[static_cast<std::size_t>(voice.channel)].busy = false;
}

void AudioSystem::SetVolume(Voice voice, float volume) {
    if (IsPlaying(voice)) Mix_Volume(voice.channel, ToMixVolume(volume));
}

int AudioSystem::PlayingCount() const {
    int count = 0;
    for (int c = 0; c < _channelCount; ++c) count += ChannelPlaying(c) ? 1 : 0;
    return count;
}

void AudioSystem::ApplyListenerVolume() {
    const float volume = AudioListener::Volume();
    if (!_device || volume == _appliedListenerVolume) return;
    Mix_MasterVolume(ToMixVolume(volume));
    _appliedListenerVolume = volume;
}

void AudioSystem::BeforeFrame(Runtime&) {
    // The second frame begins after the first was presented.
    if (_openPending && ++_framesBegun > 1) {
        _openPending = false;
        _device = OpenDevice();
    }
    ApplyListenerVolume();
}

void AudioSystem::EndFrame(Runtime&) {
    if (!_device || ++_framesSincePrune < PRUNE_INTERVAL_FRAMES) return;
    _framesSincePrune = 0;
    PruneChunks();
}

// Frees device copies of clips nobody holds any more, unless a channel is still playing them.
void AudioSystem::PruneChunks() {
    for (auto it = _chunks.begin(); it != _chunks.end();) {
        bool inUse = false;
        // chunkKey stays set after a sound ends, so it counts only while the channel is playing.
        // Copies of one clip at different pitches are judged separately.
        for (int c = 0; c < _channelCount && !inUse; ++c)
            inUse = ChannelPlaying(c) && _channels[static_cast<std::size_t>(c)].chunkKey == it->first;
        if (it->second.clip.expired() && !inUse) {
            Mix_FreeChunk(it->second.chunk);
            it = _chunks.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
