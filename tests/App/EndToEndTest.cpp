#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "App/CommandLine.h"
#include "Support/RunCommand.h"
#include "Engine/Storage/SqliteKeyValueStore.h"

namespace {

using RunResult = TestSupport::CommandResult;

RunResult RunGame(const std::string& args) { return TestSupport::RunCommand(std::string(LB_GAME_EXE) + " " + args); }

std::filesystem::path FreshDir(const std::string& name) {
    auto dir = TestSupport::FreshDir("e2e-" + name);
    std::filesystem::remove_all(dir);  // the game makes its save folder itself
    return dir;
}

TEST(EndToEnd, FirstLaunchPlaysThenLaterLaunchesOpenTheMenu) {
    const auto dir = FreshDir("routing");
    const std::string args = "--headless --seconds 2 --save-dir " + dir.string();

    const RunResult first = RunGame(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("[Scene] Loaded Startup"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("[Scene] Loaded Gameplay"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("[Scene] Loaded MainMenu"), std::string::npos) << first.output;

    const RunResult second = RunGame(args);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("[Scene] Loaded MainMenu"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("[Scene] Loaded Gameplay"), std::string::npos) << second.output;

    auto store = Engine::SqliteKeyValueStore::Open(dir / "save.db");
    EXPECT_EQ(store->GetInt("FirstTry", 0), 1);
    std::filesystem::remove_all(dir);
}

TEST(EndToEnd, BadCommandLinesExitWithStatusTwo) {
    for (const char* args : {"--bogus", "--frames", "--frames -3", "--seconds soon", "--scene Nowhere --headless"}) {
        const RunResult r = RunGame(std::string(args) + " --save-dir " + FreshDir("bad").string());
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    }
}

TEST(CommandLine, ParsesEveryOption) {
    const App::ParseResult r = App::ParseCommandLine({"--headless", "--frames", "120", "--seconds", "2.5", "--seed",
                                                      "7", "--save-dir", "/tmp/x", "--scene", "Sandbox",
                                                      "--data-dir", "d", "--screenshot", "s.png", "--check-data",
                                                      "--no-frame-cap"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.saveDir, "/tmp/x");
    EXPECT_EQ(r.options.scene, "Sandbox");
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_TRUE(r.options.checkData);
    EXPECT_TRUE(r.options.noFrameCap);
    EXPECT_FALSE(App::ParseCommandLine({"--headless"}).options.noFrameCap) << "frames are paced by default";
}

}  // namespace

namespace {

TEST(EndToEnd, CheckDataSummarisesTheShippedData) {
    const RunResult r = RunGame("--check-data");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Designer data in assets/data is valid: 3 biomes, 15 levels"), std::string::npos)
        << r.output;
}

TEST(EndToEnd, BrokenDesignerDataStopsStartUpNamingFileAndField) {
    const auto dir = FreshDir("data");
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(LB_ASSETS_DIR) / "data", dir,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Break one field: experience thresholds must be numbers.
    {
        std::FILE* f = std::fopen((dir / "experience.json").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("{ \"experiences\": [10, \"twenty\", 30] }\n", f);
        std::fclose(f);
    }
    const RunResult r = RunGame("--check-data --data-dir " + dir.string());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(dir.string() + "/experience.json: experiences[1]"), std::string::npos) << r.output;
    const RunResult game = RunGame("--headless --frames 1 --data-dir " + dir.string());
    EXPECT_EQ(game.status, 2) << game.output;
    EXPECT_EQ(game.output.find("[Scene] Loaded"), std::string::npos) << game.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
