#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "App/CommandLine.h"
#include "Support/RunCommand.h"

namespace {

TEST(DebugOption, IsAFlagWithoutAValue) {
    EXPECT_FALSE(App::ParseCommandLine({}).options.debug);
    EXPECT_FALSE(App::ParseCommandLine({"--headless", "--autoplay"}).options.debug);
    const App::ParseResult on = App::ParseCommandLine({"--headless", "--debug", "--frames", "3"});
    ASSERT_TRUE(on.error.empty()) << on.error;
    EXPECT_TRUE(on.options.debug);
    EXPECT_EQ(on.options.frames, 3);
    // A value after it is not taken as the flag's: it is refused as an option of its own.
    EXPECT_EQ(App::ParseCommandLine({"--debug", "on"}).error, "unknown option on (see --help)");
    EXPECT_EQ(App::ParseCommandLine({"--debug=1"}).error, "unknown option --debug=1 (see --help)");
    EXPECT_NE(std::string(App::Usage()).find("--debug"), std::string::npos);
}

// The game itself: debug mode is on from start-up with the flag, and only with it.
TEST(DebugOption, SwitchesDebugModeOnAtStartUp) {
    const auto dir = TestSupport::FreshDir("debug-option");
    const std::string run = std::string(LB_GAME_EXE) + " --headless --frames 5 --scene MainMenu --save-dir " + dir.string();
    const TestSupport::CommandResult with = TestSupport::RunCommand(run + " --debug");
    ASSERT_EQ(with.status, 0) << with.output;
    EXPECT_NE(with.output.find("Debug mode enabled"), std::string::npos) << with.output;
    const TestSupport::CommandResult without = TestSupport::RunCommand(run);
    ASSERT_EQ(without.status, 0) << without.output;
    EXPECT_EQ(without.output.find("Debug mode enabled"), std::string::npos) << without.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
