// The menu screenshot tool writes a picture of each menu state (it once wrote none: the back end
// keeps no shown frame unless asked).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Support/GoldenImage.h"
#include "Support/RunCommand.h"

namespace {

// Finding the command is not enough, since an installed xvfb-run may still fail to start a
// display. The second step therefore runs the do-nothing program "true" under it.
bool XvfbWorks() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    return std::system("xvfb-run -a true >/dev/null 2>&1") == 0;
}

TEST(MenuShotsTest, WritesAPictureOfEveryMenuState) {
    if (!XvfbWorks()) GTEST_SKIP() << "xvfb-run is not available or cannot start a display";
    const auto dir = TestSupport::FreshDir("menu-shots");
    const std::string tool = (std::filesystem::path(LB_GAME_EXE).parent_path() / "menu_shots").string();
    // Unsetting SDL_VIDEODRIVER lets SDL pick the X display that xvfb-run provides instead of a
    // driver forced by the environment. The virtual screen has the same size as the pictures asked
    // for.
    const TestSupport::CommandResult r = TestSupport::RunCommand(
        "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 540x960x24' " + tool + " '" +
        dir.string() + "' 540x960");
    EXPECT_EQ(r.status, 0) << r.output;
    for (const char* state : {"menu-current", "menu-passed", "menu-locked", "upgrades-affordable", "upgrades-unaffordable"}) {
        // A picture that is missing or has the wrong size is reported under its state's name.
        const TestSupport::Image shot = TestSupport::LoadPng(dir / (std::string(state) + "-540x960.png"));
        EXPECT_EQ(shot.width, 540) << state << "\n" << r.output;
        EXPECT_EQ(shot.height, 960) << state;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
