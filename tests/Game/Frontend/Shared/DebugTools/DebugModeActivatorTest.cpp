/*
 * Checks that digits typed into a DebugModeActivator switch on debug mode in GameSettings when the
 * last four match the chosen sequence. The fixture hands its settings to an activator and
 * subscribes a counter to the settings' event, so a test can see both the flag and how often it
 * was raised. The table test builds its own settings, tally and pad for each case, so digits typed
 * in one case cannot help complete the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Frontend/Shared/DebugTools/DebugModeActivator.h"

namespace {

// Counts how often debug mode is switched on.
struct UnlockCounter {
    int unlocks = 0;
    void Unlocked() { ++unlocks; }
};

class DebugModeActivatorTest : public ::testing::Test {
protected:
    DebugModeActivatorTest() {
        Engine::Log::SetConsoleEnabled(false);
        activator = &runtime.CreateObject("Pad").AddComponent<Game::DebugModeActivator>();
        activator->Construct(settings);
        activator->SetSequence("1423");
        settings.OnEnableDebugMode().Add<&UnlockCounter::Unlocked>(&counter);
    }
    ~DebugModeActivatorTest() override { Engine::Log::SetConsoleEnabled(true); }

    void Enter(const std::string& digits) {
        for (char c : digits) activator->AddSequence(c);
    }

    Engine::Runtime runtime;
    Game::GameSettings settings;
    UnlockCounter counter;
    // Points at the component on an object the runtime created, so it is never deleted here.
    Game::DebugModeActivator* activator = nullptr;
};

TEST_F(DebugModeActivatorTest, OnlyTheLastFourDigitsCount) {
    struct Case {
        const char* name;
        const char* entered;
        int unlocks;
    };
    // Think of a window over the last four digits: "21423" passes 2142 and ends on 1423, one
    // unlock. The long run only ever shows 1243, 2431, 4312 and 3124, so it never matches.
    const Case cases[] = {
        {"one wrong then four right", "21423", 1},
        {"three right then stop", "142", 0},
        {"the four right ones", "1423", 1},
        {"a wrong digit in the middle", "14123", 0},
        {"many wrong ones first", "44444441423", 1},
        {"the sequence twice", "14231423", 2},
        {"the right digits in another order", "4321", 0},
        {"every digit but in a long stray run", "1243124312431243", 0},
    };
    for (const Case& c : cases) {
        Game::GameSettings fresh;
        UnlockCounter tally;
        fresh.OnEnableDebugMode().Add<&UnlockCounter::Unlocked>(&tally);
        auto& pad = runtime.CreateObject(c.name).AddComponent<Game::DebugModeActivator>();
        pad.Construct(fresh);
        pad.SetSequence("1423");
        for (const char* d = c.entered; *d; ++d) pad.AddSequence(*d);
        // A second match raises the event again although the mode is already on, so the tally can
        // reach 2 while the flag just stays true.
        EXPECT_EQ(tally.unlocks, c.unlocks) << c.name;
        EXPECT_EQ(fresh.IsDebugMode(), c.unlocks > 0) << c.name;
        EXPECT_LE(pad.InputSequence().size(), 4u) << c.name;
    }
}

TEST_F(DebugModeActivatorTest, TheSceneChoosesTheSequence) {
    activator->SetSequence("9999");
    Enter("1423");
    EXPECT_FALSE(settings.IsDebugMode());
    // The last four digits are now 2399; only two more nines make them 9999.
    Enter("99");
    EXPECT_FALSE(settings.IsDebugMode());
    Enter("99");
    EXPECT_TRUE(settings.IsDebugMode());
    EXPECT_EQ(counter.unlocks, 1);
}

}  // namespace
