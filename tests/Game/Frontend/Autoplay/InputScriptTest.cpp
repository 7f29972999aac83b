// The command line's taps and key presses reach the menu as a player's would, in order, each once
// its control is shown and has stood still; a step whose control never shows is left and reported.
#include <string>
#include <vector>

#include "Game/Frontend/Autoplay/InputScript.h"
#include "Game/Frontend/Meta/MenuFixture.h"

namespace {

using MenuTest::MenuFixture;

class InputScriptFixture : public MenuFixture {
protected:
    // Frames until `done` holds, at most `limit`; -1 when it never does.
    template <class Done>
    int FramesUntil(Done done, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (done()) return n;
        }
        return -1;
    }
};

TEST_F(InputScriptFixture, TapsAndKeysGoInOrderOnceTheirControlHasSettled) {
    Save(0, 0, 500);
    Install();
    auto& script = Game::InputScript::Install(
        *runtime, {{"MenuCanvas/Upgrades", Engine::Key::Unknown, "--tap MenuCanvas/Upgrades"},
                   {{}, Engine::Key::Escape, "--key Escape"},
                   {"MenuCanvas/NextBiome", Engine::Key::Unknown, "--tap MenuCanvas/NextBiome"},
                   {"MenuCanvas/NoSuchButton", Engine::Key::Unknown, "--tap MenuCanvas/NoSuchButton"}});
    Open();
    ASSERT_EQ(chooser->ChosenBiomeIndex(), 0);

    const int opened = FramesUntil([&] { return window->IsOpen(); });
    ASSERT_GT(opened, 0) << "the upgrade button was never tapped";
    EXPECT_GE(opened + 2, Game::InputScript::SETTLE_FRAMES) << "the tap waited for the menu to settle";
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 0) << "one step at a time";

    ASSERT_GT(FramesUntil([&] { return !window->IsOpen(); }), 0) << "Escape closes the window";
    EXPECT_FALSE(runtime->QuitRequested()) << "one Escape only: the window took it, the menu did not quit";
    ASSERT_GT(FramesUntil([&] { return chooser->ChosenBiomeIndex() == 1; }), 0) << "the next-biome arrow";

    Frames(100);
    EXPECT_FALSE(script.Finished());
    EXPECT_EQ(script.Remaining(), std::vector<std::string>{"--tap MenuCanvas/NoSuchButton"});
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 1) << "nothing else was pressed";
    EXPECT_FALSE(runtime->QuitRequested());
}

}  // namespace
