/*
 * Runs the real game with --check-data on damaged copies of the shipped data and compares exit
 * status and full output. CheckData makes the copy, lets the case damage it, runs the game and
 * replaces the scratch path with "D", so the expected texts hold on any machine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Support/RunCommand.h"

namespace {

// The game started on a copy of the shipped data changed by `change`: its exit status and output.
TestSupport::CommandResult CheckData(const std::function<void(const std::filesystem::path&)>& change) {
    const auto dir = TestSupport::FreshDir("startup-data");
    std::filesystem::copy(
        std::filesystem::path(LB_ASSETS_DIR) / "data", dir,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Has to come after the copy, which would otherwise overwrite the damaged file.
    change(dir);
    auto r = TestSupport::RunCommand(std::string(LB_GAME_EXE) + " --check-data --data-dir " + dir.string());
    // Harmless when `change` has already deleted the folder, as remove_all accepts a missing path.
    std::filesystem::remove_all(dir);
    // Labels are the directory as given; cut it so the lines can be compared.
    for (size_t at; (at = r.output.find(dir.string())) != std::string::npos;)
        r.output.replace(at, dir.string().size(), "D");
    return r;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts. Binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(DesignerDataStartUp, EveryBadInputEndsInStatusTwoWithOneLinePerProblem) {
    // The shipped statistics, then 29 more of the last one.
    std::string floodEntries =
        R"({"id": "max_health", "statistic": "MaxHealth"}, {"id": "shoot_rate", "statistic": "ShootRate"},
        {"id": "bullet_speed", "statistic": "BulletSpeed"}, {"id": "movement_speed", "statistic": "MovementSpeed"},
        {"id": "magnet_range", "statistic": "MagnetRange"})";
    // The five entries above take indexes 0 to 4, so these copies take 5 to 33 and each repeats
    // the id at index 4: 29 problems.
    for (int i = 0; i < 29; ++i) floodEntries += R"(, {"id": "magnet_range", "statistic": "MagnetRange"})";
    std::string flood;
    // Only the first 20 problems are listed, indexes 5 to 24; the remaining 9 are counted in the
    // closing line.
    for (int i = 5; i < 25; ++i)
        flood += "D/statistics.json: statistics[" + std::to_string(i) +
                 "] \"magnet_range\": duplicate statistic id \"magnet_range\" (first at statistics[4] "
                 "\"magnet_range\")\n";
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> change;
        std::string output;
    } cases[] = {
        // Aborted with an exception of the JSON library before.
        {"number beyond a double",
         [](const auto& d) { Write(d / "experience.json", R"({"experiences": [10, 1e309, 20]})"); },
         "D/experience.json: experiences[1]: number \"1e309\" is too large\n"
         "lanebreaker: 1 problem in the designer data\n"},
        {"no data directory", [](const auto& d) { std::filesystem::remove_all(d); },
         "D: the data directory does not exist\nlanebreaker: 1 problem in the designer data\n"},
        {"a flood",
         [&](const auto& d) { Write(d / "statistics.json", "{\"statistics\": [" + floodEntries + "]}"); },
         flood + "D/statistics.json: ... and 9 more problems (only the first 20 of a file are listed)\n"
                 "lanebreaker: 29 problems in the designer data\n"},
    };
    for (const auto& c : cases) {
        const auto r = CheckData(c.change);
        EXPECT_EQ(r.status, 2) << c.name;
        // Compares the whole text, so an extra, missing or reordered line fails too.
        EXPECT_EQ(r.output, c.output) << c.name;
    }
}

}  // namespace
