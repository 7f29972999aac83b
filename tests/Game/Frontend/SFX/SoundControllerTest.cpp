/*
 * Exercises the sound controller's fixed pool of voices, its start-up handling of the stored
 * switches, and the library's choice of clips. A controller is instantiated from its template and
 * gets its voices on the first stepped frame; from then on a request moves a voice from the free
 * list to the list in use, and stepping frames past the clip's end moves it back. Tests therefore
 * count frames against clip lengths. Volume, haptics and the random source are engine-wide, so
 * they are put back after use.
 */
#include "Game/Frontend/SFX/SoundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Haptics/Haptics.h"
#include "Game/Frontend/SFX/SFXSound.h"
#include "Game/Frontend/SFX/SoundControllerTemplate.h"
#include "Game/Support/PrefsScope.h"

namespace {

using Engine::AudioClip;
using Engine::AudioClipPtr;
using Game::SFXSound;
using Game::SoundController;
using Game::SoundLibrary;
using Game::SoundType;

constexpr float FRAME = 1.0f / 60.0f;

// A constant signal whose sample count sets its length: 0.25 s at 44100 gives 11025 samples. The
// fraction of a sample is cut off.
AudioClipPtr ClipOfSeconds(const char* name, float seconds) {
    return AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100.0f), 0.2f), 44100);
}

class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        rt.AddSystem<Engine::AudioSystem>(Engine::AudioSettings{.headless = true});
        // One clip per kind, each of a different length, so the clip on a voice tells which
        // request it serves and how long it stays busy.
        library->SetClips(SoundType::BulletHitEnemy, {shortClip});
        library->SetClips(SoundType::BulletHitWall, {midClip});
        library->SetClips(SoundType::PlayerHit, {longClip});
        // UIDefault is left without clips.
    }
    void TearDown() override {
        // The volume outlives the runtime, and the switch tests leave it at 0 in some cases.
        Engine::AudioListener::SetVolume(1.0f);
        Engine::Haptics::ResetRecord();
        Engine::Log::SetConsoleEnabled(true);
    }
    // The controller returned has no voices yet; a test that wants to hear something steps a frame
    // first.
    SoundController& MakeController() {
        Engine::SceneObject& o = rt.ActiveScene().Instantiate(SoundControllerTemplate(), nullptr);
        return *o.GetComponent<SoundController>();
    }
    // Inside this class the bare name means this method, so the template type has to be written
    // with its namespace.
    Engine::ObjectTemplate SoundControllerTemplate() const { return Game::SoundControllerTemplate::Controller(library); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(FRAME);
    }
    // The free list is used as a stack: the voice at its back is the next one taken. Null when all
    // are busy.
    static SFXSound* NextFree(const SoundController& c) { return c.FreeVoices().empty() ? nullptr : c.FreeVoices().back(); }

    AudioClipPtr shortClip = ClipOfSeconds("short", 0.1f);
    AudioClipPtr midClip = ClipOfSeconds("mid", 0.25f);
    AudioClipPtr longClip = ClipOfSeconds("long", 2.0f);
    std::shared_ptr<SoundLibrary> library = std::make_shared<SoundLibrary>();
    GameTest::PrefsScope prefs;
    Engine::LogCapture log;
    // Declared last so that it is destroyed first, taking the scene's controllers and voices while
    // the library, clips and preferences are still there.
    Engine::Runtime rt;
};

TEST_F(SoundControllerTest, VoicesAreMadeOnTheFirstFrameAsChildrenAndRequestsBeforeThemAreDropped) {
    SoundController& controller = MakeController();
    // Dropped, not held back: after the frame below all voices are free, so this request never
    // played.
    controller.PlaySound(SoundType::BulletHitEnemy);
    EXPECT_TRUE(controller.FreeVoices().empty());
    EXPECT_TRUE(controller.VoicesInUse().empty());

    Frames(1);
    ASSERT_EQ(controller.FreeVoices().size(), static_cast<std::size_t>(SoundController::DEFAULT_MAX_SFX));
    // A set drops repeats, so equal sizes mean that no voice is listed twice.
    std::set<SFXSound*> distinct(controller.FreeVoices().begin(), controller.FreeVoices().end());
    EXPECT_EQ(distinct.size(), controller.FreeVoices().size());
    for (SFXSound* voice : controller.FreeVoices()) {
        EXPECT_EQ(voice->GetTransform().Parent(), &controller.GetTransform());
        ASSERT_NE(voice->source, nullptr);
        EXPECT_FALSE(voice->Playing());
    }
    Frames(5);
    EXPECT_EQ(controller.FreeVoices().size(), static_cast<std::size_t>(SoundController::DEFAULT_MAX_SFX))
        << "voices are made once";
}

TEST_F(SoundControllerTest, SeventeenthRequestInAFrameIsDroppedAndTheNextPlaysOnceAVoiceIsFree) {
    SoundController& controller = MakeController();
    Frames(1);
    // The first sixteen take every voice with the long clip. The seventeenth asks for a different
    // clip, so a stolen voice would show up in the loop below.
    for (int i = 0; i < 17; ++i) controller.PlaySound(i < 16 ? SoundType::PlayerHit : SoundType::BulletHitEnemy);
    ASSERT_EQ(controller.VoicesInUse().size(), 16u);
    EXPECT_TRUE(controller.FreeVoices().empty());
    for (SFXSound* voice : controller.VoicesInUse()) {
        EXPECT_EQ(voice->source->Clip(), longClip) << "the dropped request took no voice from a playing sound";
        EXPECT_TRUE(voice->source->IsPlaying());
    }

    Frames(30);  // half a second: the long sounds still play, nothing was queued
    EXPECT_EQ(controller.VoicesInUse().size(), 16u);
    // Asked for while all voices are busy, and again dropped: once they return, none is found
    // playing it.
    controller.PlaySound(SoundType::BulletHitEnemy);
    EXPECT_EQ(controller.VoicesInUse().size(), 16u);

    // 30 + 100 = 130 frames, about 2.17 s, against clips of 2 s.
    Frames(100);  // past two seconds: every voice came back
    EXPECT_EQ(controller.FreeVoices().size(), 16u);
    EXPECT_TRUE(controller.VoicesInUse().empty());
    controller.PlaySound(SoundType::BulletHitEnemy);
    ASSERT_EQ(controller.VoicesInUse().size(), 1u);
    EXPECT_EQ(controller.VoicesInUse().front()->source->Clip(), shortClip);
}

TEST_F(SoundControllerTest, MostRecentlyFinishedVoiceIsReusedFirst) {
    SoundController& controller = MakeController();
    Frames(1);
    // Read before each request, since the voice on top now is the one that request will take.
    SFXSound* first = NextFree(controller);
    controller.PlaySound(SoundType::BulletHitEnemy);  // 0.1 s
    SFXSound* second = NextFree(controller);
    controller.PlaySound(SoundType::BulletHitWall);  // 0.25 s
    SFXSound* third = NextFree(controller);
    controller.PlaySound(SoundType::PlayerHit);  // 2 s
    ASSERT_NE(first, second);
    ASSERT_NE(second, third);
    // 16 voices less the three taken.
    EXPECT_EQ(controller.FreeVoices().size(), 13u);

    Frames(9);  // 0.15 s: only the short one has ended
    EXPECT_EQ(NextFree(controller), first);
    EXPECT_EQ(controller.VoicesInUse().size(), 2u);
    // 9 + 12 = 21 frames in all. `first` came back earlier, so `second` now lies above it.
    Frames(12);  // 0.35 s: the mid one ended after it, so it is on top
    EXPECT_EQ(controller.VoicesInUse(), std::vector<SFXSound*>{third});
    EXPECT_EQ(NextFree(controller), second);

    // The two requests take the voices in reverse order of their return, `second` and then
    // `first`; voices in use are appended, so back() is the newest.
    controller.PlaySound(SoundType::BulletHitWall);
    EXPECT_EQ(controller.VoicesInUse().back(), second);
    EXPECT_EQ(second->source->Clip(), midClip);
    controller.PlaySound(SoundType::BulletHitWall);
    EXPECT_EQ(controller.VoicesInUse().back(), first);
}

TEST_F(SoundControllerTest, AKindWithoutAClipNeverTakesAVoice) {
    SoundController& controller = MakeController();
    Frames(1);
    // The kind for no sound, a kind with an empty list, and values just above and below the valid
    // range. The last two must not be used as an index unchecked.
    for (SoundType type : {SoundType::None, SoundType::UIDefault, static_cast<SoundType>(14), static_cast<SoundType>(-1)}) {
        controller.PlaySound(type);
        EXPECT_EQ(controller.FreeVoices().size(), 16u) << static_cast<int>(type);
        EXPECT_TRUE(controller.VoicesInUse().empty()) << static_cast<int>(type);
    }
}

TEST_F(SoundControllerTest, VoicesKeepTheirBookkeepingWithoutAnAudioSystem) {
    Engine::Runtime bare;  // no audio system at all: sources keep time on their own clock
    Engine::SceneObject& o = bare.ActiveScene().Instantiate(SoundControllerTemplate(), nullptr);
    auto& controller = *o.GetComponent<SoundController>();
    bare.Step(FRAME);
    controller.PlaySound(SoundType::BulletHitEnemy);
    EXPECT_EQ(controller.VoicesInUse().size(), 1u);
    // 12 frames are 0.2 s, twice the length of the clip.
    for (int i = 0; i < 12; ++i) bare.Step(FRAME);
    EXPECT_TRUE(controller.VoicesInUse().empty());
    EXPECT_EQ(controller.FreeVoices().size(), 16u);
}

TEST_F(SoundControllerTest, StoredSwitchesAreHonouredWhenTheControllerStarts) {
    struct Case {
        const char* name;
        int soundOn, hapticsOn;  // -1: not stored (a fresh install)
        float volume;
        bool haptics;
    } cases[] = {
        {"fresh install", -1, -1, 1.0f, true},
        {"sound off", 0, -1, 0.0f, true},
        {"haptics off", -1, 0, 1.0f, false},
        {"both on", 1, 1, 1.0f, true},
        {"both off", 0, 0, 0.0f, false},
    };
    // No frame is stepped between making the controller and reading the results, so the switches
    // must be applied during instantiation itself.
    for (const Case& c : cases) {
        // Removes the previous case's keys, so that -1 really means absent; an absent key counts
        // as on.
        prefs.store.DeleteAll();
        if (c.soundOn >= 0) prefs.store.SetInt(SoundController::SOUND_ON_KEY, c.soundOn);
        if (c.hapticsOn >= 0) prefs.store.SetInt(SoundController::HAPTICS_ON_KEY, c.hapticsOn);
        // The opposite of what is expected, so a controller that did nothing fails.
        Engine::AudioListener::SetVolume(1.0f - c.volume);
        Engine::Haptics::SetEnabled(!c.haptics);
        MakeController();
        EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), c.volume) << c.name;
        EXPECT_EQ(Engine::Haptics::IsEnabled(), c.haptics) << c.name;
    }
}

// Always answers the last index of the range, to show the pick goes through the shared generator.
class LastIndexSource : public Engine::Random::Source {
public:
    // Ignores the lower bound: for a list of three it answers 2, which picks the third clip.
    int Range(int, int maxExclusive) override { return maxExclusive - 1; }
    float Range(float, float max) override { return max; }
};

TEST(SoundLibraryTest, RandomPicksComeOnlyFromTheKindsListThroughTheSharedGenerator) {
    const AudioClipPtr a = ClipOfSeconds("a", 0.01f), b = ClipOfSeconds("b", 0.01f), c = ClipOfSeconds("c", 0.01f);
    const AudioClipPtr other = ClipOfSeconds("other", 0.01f);
    SoundLibrary library;
    library.SetClips(SoundType::BulletHitWall, {other});
    library.SetClips(SoundType::BulletHitShield, {a, b, c});
    // Two other kinds hold a foreign clip, so a pick from the wrong list would appear in the set
    // below.
    library.SetClips(SoundType::EnemyDeath, {other});

    Engine::Random::Seed(7);
    std::set<AudioClipPtr> seen;
    // 200 draws from three clips make a missing one practically impossible, and the fixed seed
    // makes the run repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(library.GetClip(SoundType::BulletHitShield));
    EXPECT_EQ(seen, (std::set<AudioClipPtr>{a, b, c}));

    LastIndexSource last;
    Engine::Random::SetSource(&last);
    EXPECT_EQ(library.GetClip(SoundType::BulletHitShield), c);
    // The generator was given the address of a local, so it must let go before this test ends. The
    // check in between is an EXPECT, which lets this line run even when it fails.
    Engine::Random::SetSource(nullptr);

    EXPECT_EQ(library.GetClip(SoundType::None), nullptr);
    EXPECT_EQ(library.GetClip(SoundType::UIDefault), nullptr);
    EXPECT_EQ(SoundLibrary::GetClipFromList({}), nullptr);
}

}  // namespace
