/*
 * Tests how long sounds play and when they stop, first without a sound device and then through
 * SDL_mixer. In the silent tests, stepping the Runtime by fixed frames moves a clock that ends
 * each sound, so lengths can be checked to within a few frames. The device tests reuse the same
 * fixture but select SDL's dummy driver, where sounds end in real time and the tests sleep and
 * poll instead of stepping. Listener volume, time scale and the driver variable are shared by the
 * whole process, so whatever changes them puts them back.
 */
#include "Engine/Audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SoundPresets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

namespace {

using Engine::AudioClip;
using Engine::AudioClipPtr;
using Engine::AudioListener;
using Engine::AudioSettings;
using Engine::AudioSource;
using Engine::AudioSystem;
using Engine::Runtime;

constexpr float FRAME = 1.0f / 60.0f;
constexpr const char* SILENT = "[Audio] No audio device; running silently";

// The sample count is cut to a whole number: 0.5 s at 44100 gives 22050 samples. The level is
// constant because these tests look at timing, not at sound.
AudioClipPtr ClipOfSeconds(float seconds, int rate = 44100) {
    return AudioClip::Create("test", std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.25f), rate);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        // The volume is static, so a value left by one test would carry over into the next one.
        AudioListener::SetVolume(1.0f);
    }
    void TearDown() override {
        AudioListener::SetVolume(1.0f);
        Engine::Log::SetConsoleEnabled(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(FRAME);
    }
    AudioSource& MakeSource(const AudioClipPtr& clip) {
        auto& source = rt.CreateObject("voice").AddComponent<AudioSource>();
        source.SetClip(clip);
        return source;
    }

    // Declared before the runtime, so it is built first and destroyed last, and is there for
    // everything the runtime logs.
    Engine::LogCapture log;
    Runtime rt;
};

TEST_F(AudioSourceTest, HeadlessNeverOpensADeviceAndSaysSoOnce) {
    auto& audio = rt.AddSystem<AudioSystem>(AudioSettings{.headless = true});
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    auto& a = MakeSource(ClipOfSeconds(0.1f));
    auto& b = MakeSource(ClipOfSeconds(0.1f));
    // Ten plays from two sources must still leave a single log message.
    for (int i = 0; i < 5; ++i) {
        a.Play();
        b.Play();
        Frames(10);
    }
    EXPECT_EQ(log.Count(SILENT), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(AudioSourceTest, SilentPlaybackLastsTheClipLengthAtThePitch) {
    struct Case {
        const char* label;
        float pitch;
        float timeScale;  // sounds run on real time, so a paused game does not hold them
        float expectedSeconds;
    } cases[] = {
        {"normal", 1.0f, 1.0f, 0.5f},
        {"octave up", 2.0f, 1.0f, 0.25f},
        {"half speed", 0.5f, 1.0f, 1.0f},
        {"paused game", 1.0f, 0.0f, 0.5f},
    };
    rt.AddSystem<AudioSystem>(AudioSettings{.headless = true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The time scale is global and outlives the fixture's runtime, which is why it is set back
        // to 1 after the loop.
        Engine::Time::SetTimeScale(c.timeScale);
        auto& source = MakeSource(ClipOfSeconds(0.5f));
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.PlayLength(), c.expectedSeconds);
        // The checks bracket the end of the sound. For 0.5 s this is 30 frames: still playing
        // after 28, stopped after 31. At pitch 2 it is 15 frames, checked at 13 and 16. The margin
        // absorbs rounding in the summed frame times.
        const int frames = static_cast<int>(std::lround(c.expectedSeconds / FRAME));
        Frames(frames - 2);
        EXPECT_TRUE(source.IsPlaying());
        Frames(3);
        EXPECT_FALSE(source.IsPlaying());
    }
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndReplayRestarts) {
    rt.AddSystem<AudioSystem>(AudioSettings{.headless = true});
    auto& looping = MakeSource(ClipOfSeconds(0.1f));
    looping.SetLoop(true);
    looping.Play();
    // One second, ten times the clip's length, so a sound that did not loop would have ended long
    // ago.
    Frames(60);
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());

    auto& once = MakeSource(ClipOfSeconds(0.5f));
    once.Play();
    Frames(20);
    once.Play();  // from the start again
    // Now 40 frames after the first Play, past the clip's 30, but only 20 after the second. It is
    // still playing only if the replay reset the clock; the next 12 frames bring it to 32 and past
    // the end.
    Frames(20);
    EXPECT_TRUE(once.IsPlaying());
    Frames(12);
    EXPECT_FALSE(once.IsPlaying());
}

TEST_F(AudioSourceTest, StopsWhenDisabledOrGivenAnotherClipAndNeedsAClip) {
    rt.AddSystem<AudioSystem>(AudioSettings{.headless = true});
    // Play without a clip must be harmless and leave the source stopped.
    auto& source = MakeSource(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip(ClipOfSeconds(1.0f));
    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Object().SetActive(true);

    source.Play();
    // The new clip has the same length and content, so it is the replacement itself that stops the
    // sound.
    source.SetClip(ClipOfSeconds(1.0f));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, WorksWithNoAudioSystemAtAll) {
    auto& source = MakeSource(ClipOfSeconds(0.2f));
    source.Play();
    // The clip lasts 12 frames, so it is still playing after 10 and over after 13, even with no
    // AudioSystem to drive it.
    Frames(10);
    EXPECT_TRUE(source.IsPlaying());
    Frames(3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioListenerTest, VolumeIsClampedToUnitRange) {
    struct Case {
        float in, out;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {2.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    // NaN needs its own row because comparisons with it are false, so a plain clamp can let it
    // through; here it must come out as 0. Infinity clamps to 1 like any other large value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        AudioListener::SetVolume(c.in);
        EXPECT_FLOAT_EQ(AudioListener::Volume(), c.out);
    }
    AudioListener::SetVolume(1.0f);
}

// The real mixer path, on SDL's dummy driver (it consumes audio in real time without hardware).
class AudioDeviceTest : public AudioSourceTest {
protected:
    void SetUp() override {
        AudioSourceTest::SetUp();
        // The text is copied because a later setenv may invalidate the pointer from getenv. The
        // separate flag tells a variable that was unset from one that was set but empty, so
        // TearDown can restore either state.
        const char* previous = std::getenv("SDL_AUDIODRIVER");
        if (previous) _previous = previous;
        _hadPrevious = previous != nullptr;
        // Must happen before a test adds its AudioSystem, since SDL reads the variable when it
        // opens audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (_hadPrevious)
            setenv("SDL_AUDIODRIVER", _previous.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        AudioSourceTest::TearDown();
    }
    // Real time passes on the audio thread; the game loop only polls.
    static bool WaitUntilStopped(const AudioSource& source, int timeoutMs) {
        // Polls every 5 ms, so 3000 ms allows 600 looks. No frame is stepped here, so the end has
        // to be noticed without the game loop's help. The check after the loop covers a sound that
        // ends during the last delay.
        for (int waited = 0; waited < timeoutMs; waited += 5) {
            if (!source.IsPlaying()) return true;
            SDL_Delay(5);
        }
        return !source.IsPlaying();
    }

    std::string _previous;
    bool _hadPrevious = false;
};

TEST_F(AudioDeviceTest, PlaysOnTheMixerAndNoticesTheEnd) {
    auto& audio = rt.AddSystem<AudioSystem>();
    if (!audio.HasDevice()) GTEST_SKIP() << "the dummy audio driver is not available here";
    EXPECT_EQ(log.Count(SILENT), 0);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Returns 0 when no device is open. It reports the rate actually in use, which can differ from
    // the rate asked for, so OutputRate is compared with this one.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(audio.OutputRate(), rate);

    auto& source = MakeSource(audio.Synthesize(Engine::SoundPresets::Blip()));
    EXPECT_EQ(source.Clip()->SampleRate(), rate);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.PlayingCount(), 1);
    EXPECT_TRUE(WaitUntilStopped(source, 3000));
    EXPECT_EQ(audio.PlayingCount(), 0);

    auto& looping = MakeSource(ClipOfSeconds(0.05f, 22050));  // another rate: the encoder resamples
    looping.SetLoop(true);
    looping.Play();
    // Three times the clip's 50 ms, so it must have looped to be still playing.
    SDL_Delay(150);
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioDeviceTest, ListenerVolumeReachesTheMixerAndBusyChannelsFallBackToTheClock) {
    auto& audio = rt.AddSystem<AudioSystem>(AudioSettings{.mixChannels = 2});
    if (!audio.HasDevice()) GTEST_SKIP() << "the dummy audio driver is not available here";
    AudioListener::SetVolume(0.5f);
    // The listener only stores the volume; the step is what carries it to the mixer. Passing -1 to
    // Mix_MasterVolume reads the level without changing it.
    rt.Step(FRAME);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    AudioListener::SetVolume(0.0f);
    rt.Step(FRAME);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);

    std::vector<AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(&MakeSource(ClipOfSeconds(0.2f)));
        sources.back()->Play();
    }
    // Three sources share two channels, so the mixer counts two. The third gets no channel and is
    // logged as dropped, yet it still reports that it is playing, timed by the clock.
    EXPECT_EQ(audio.PlayingCount(), 2);
    for (auto* s : sources) EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(log.Count("[Audio] All 2 mixer channels busy; sound dropped"), 1);
}

// Opening the device can take a tenth of a second, so a windowed game opens it after the first
// frame; a sound asked for before then is silent but keeps time.
TEST_F(AudioDeviceTest, DeviceOpensOnlyAfterTheFirstFrameWhenAskedTo) {
    auto& audio = rt.AddSystem<AudioSystem>(AudioSettings{.openAfterFirstFrame = true});
    EXPECT_FALSE(audio.HasDevice()) << "not while the game starts";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    auto& early = MakeSource(ClipOfSeconds(0.3f));
    early.Play();
    rt.Step(FRAME);
    EXPECT_FALSE(audio.HasDevice()) << "not before the first frame is shown";
    EXPECT_TRUE(early.IsPlaying()) << "the silent sound still keeps time";
    // The first step leaves the device closed and the second one opens it.
    rt.Step(FRAME);
    if (!audio.HasDevice()) GTEST_SKIP() << "the dummy audio driver is not available here";
    EXPECT_EQ(log.Count(SILENT), 0);
    auto& later = MakeSource(ClipOfSeconds(0.3f));
    later.Play();
    // The early sound has used about 2 of its 18 frames, but it began without a device and is not
    // in this count.
    EXPECT_EQ(audio.PlayingCount(), 1) << "sounds reach the mixer once it is open";
}

TEST_F(AudioDeviceTest, ASecondSystemRunsSilentlyWhileTheFirstOwnsTheMixer) {
    auto& first = rt.AddSystem<AudioSystem>();
    if (!first.HasDevice()) GTEST_SKIP() << "the dummy audio driver is not available here";
    {
        // The inner scope destroys the second system while the first is still in use. Its
        // destructor must not close the mixer it does not own, which the checks after the block
        // confirm.
        AudioSystem second;
        EXPECT_FALSE(second.HasDevice());
        EXPECT_EQ(log.Count(SILENT), 1);
    }
    EXPECT_TRUE(first.HasDevice());
    auto& source = MakeSource(ClipOfSeconds(0.3f));
    source.Play();
    EXPECT_EQ(first.PlayingCount(), 1);
}

}  // namespace
