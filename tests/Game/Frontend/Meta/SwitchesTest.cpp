/*
 * Drives the sound and haptic switches of the menu's top bar with taps and compares three things
 * after each step: the stored integer, the engine-wide state (listener volume or haptics flag) and
 * which of the On and Off children is active. Stored choices are applied by Open(), so a test that
 * wants a starting state writes the store first. The engine-wide state is reached through static
 * calls, so tests give it a contrary value where a leftover could pass for a result.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Haptics/Haptics.h"
#include "Game/Frontend/Meta/Settings/HapticSwitch.h"
#include "Game/Frontend/Meta/Settings/SoundSwitch.h"
#include "MenuFixture.h"

namespace {

using MenuTest::MenuFixture;

class SwitchFixture : public MenuFixture {
protected:
    bool Active(const std::string& path) {
        Engine::SceneObject* o = Find("TopBar/" + path);
        return o && o->ActiveSelf();
    }
};

// Counts by `suppressed != felt`: true counts the pulses that went through, false the ones held
// back.
int MediumPulses(bool felt) {
    int n = 0;
    for (const auto& r : Engine::Haptics::Recorded())
        n += r.type == Engine::HapticType::MediumImpact && r.suppressed != felt;
    return n;
}

TEST_F(SwitchFixture, AFreshInstallHasBothOnAndTheSoundSwitchMutesAtOnceAndForGood) {
    // Neither 0 nor 1, so the full volume expected below can only come from opening the menu.
    Engine::AudioListener::SetVolume(0.5f);
    Open();
    EXPECT_EQ(Engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(Active("SoundSwitch/On"));
    EXPECT_FALSE(Active("SoundSwitch/Off"));

    Tap("TopBar/SoundSwitch");
    EXPECT_EQ(store.GetInt("soundOn", -1), 0);
    EXPECT_EQ(Engine::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(Active("SoundSwitch/On"));
    EXPECT_TRUE(Active("SoundSwitch/Off"));

    // A later visit of the menu reads the stored choice.
    Engine::AudioListener::SetVolume(1.0f);
    // The volume was just raised by hand, so silence after this call proves the stored 0 was
    // applied again.
    Open();
    EXPECT_EQ(Engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(Active("SoundSwitch/Off"));
    Tap("TopBar/SoundSwitch");
    EXPECT_EQ(store.GetInt("soundOn", -1), 1);
    EXPECT_EQ(Engine::AudioListener::Volume(), 1.0f);
}

TEST_F(SwitchFixture, TheHapticSwitchSetsTheFlagAndOnlySwitchingOnPulses) {
    Open();
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
    EXPECT_EQ(MediumPulses(true), 1) << "the switch's first frame while on";
    // Drops the opening pulse, so the later counts belong to the taps alone.
    Engine::Haptics::ResetRecord();

    Tap("TopBar/HapticSwitch");
    EXPECT_EQ(store.GetInt("hapticsOn", -1), 0);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
    EXPECT_EQ(MediumPulses(true), 0);
    EXPECT_TRUE(Active("HapticSwitch/Off"));

    Tap("TopBar/HapticSwitch");
    EXPECT_EQ(store.GetInt("hapticsOn", -1), 1);
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
    EXPECT_EQ(MediumPulses(true), 1);
    EXPECT_TRUE(Active("HapticSwitch/On"));
}

TEST_F(SwitchFixture, StoredOffStatesApplyWhenTheMenuOpens) {
    store.SetInt("soundOn", 0);
    store.SetInt("hapticsOn", 0);
    Engine::AudioListener::SetVolume(1.0f);
    Engine::Haptics::SetEnabled(true);
    Open();
    EXPECT_EQ(Engine::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
    EXPECT_EQ(MediumPulses(true), 0);
    EXPECT_TRUE(Active("SoundSwitch/Off"));
    EXPECT_TRUE(Active("HapticSwitch/Off"));
}

}  // namespace
