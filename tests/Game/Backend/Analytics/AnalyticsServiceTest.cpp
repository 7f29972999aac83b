/*
 * Checks that reporting a level start, win or loss writes a log line and passes a progression
 * event to a sink, and that the JSON Lines sink copes with a directory that is not there yet. A
 * test creates the sink, hands it to the service through Construct, calls the report methods and
 * then inspects the captured log, the recorded events or the file. Sinks are declared before the
 * service, so they are destroyed after it. The last test skips Construct and expects the log line
 * alone to work.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Game/Backend/Analytics/AnalyticsService.h"
#include "Game/Backend/Analytics/JsonLinesAnalyticsSink.h"
#include "Game/Support/RecordingProgressionSink.h"
#include "Game/Support/TempDir.h"

namespace {

using Game::ProgressionStatus;

class AnalyticsServiceTest : public ::testing::Test {
protected:
    AnalyticsServiceTest() { Engine::Log::SetConsoleEnabled(false); }
    // The console switch is set without a logger object, so it outlasts the fixture; turning it
    // back on here keeps later tests in the same process from running silently.
    ~AnalyticsServiceTest() override { Engine::Log::SetConsoleEnabled(true); }
};

TEST_F(AnalyticsServiceTest, EachMomentLogsThenSendsBiomeAndLevelAsText) {
    struct Case {
        void (Game::AnalyticsService::*report)(int, int);
        std::string line;
        ProgressionStatus status;
    };
    const Case cases[] = {
        {&Game::AnalyticsService::StartLevel, "[Analytics] Start biome: 0, level: 4", ProgressionStatus::Start},
        {&Game::AnalyticsService::WonLevel, "[Analytics] Win biome: 0, level: 4", ProgressionStatus::Complete},
        {&Game::AnalyticsService::LostLevel, "[Analytics] Fail biome: 0, level: 4", ProgressionStatus::Fail},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        GameTest::RecordingProgressionSink sink;
        bool loggedFirst = false;
        // Runs when the sink signals the event, so the flag turns true only if the service has
        // logged its line by then; sending before logging would fail the check below.
        sink.onEvent = [&] { loggedFirst = log.Contains(c.line); };
        Game::AnalyticsService analytics;
        analytics.Construct(sink);
        (analytics.*c.report)(0, 4);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
        ASSERT_EQ(sink.events.size(), 1u);
        EXPECT_TRUE(loggedFirst) << c.line;
        EXPECT_EQ(sink.events[0].status, c.status);
        EXPECT_EQ(sink.events[0].p1, "0");
        EXPECT_EQ(sink.events[0].p2, "4");
        EXPECT_EQ(sink.events[0].p3, std::nullopt);
        EXPECT_EQ(sink.events[0].score, 0);
    }
}

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // A file that cannot be opened gives an empty vector, because the first getline fails; a line
    // that is not valid JSON makes parse throw, which fails the calling test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST_F(AnalyticsServiceTest, FileSinkAppendsOneJsonLinePerEvent) {
    GameTest::TempDir dir;
    Game::JsonLinesAnalyticsSink sink(dir.Path());
    Game::AnalyticsService analytics;
    analytics.Construct(sink);
    analytics.StartLevel(1, 12);
    analytics.WonLevel(2, 13);
    // Goes to the sink directly, as the service calls above pass two numbers: this covers a null
    // second part, a filled third part and a score other than 0.
    sink.ProgressionEvent(ProgressionStatus::Fail, "a", std::nullopt, "c", 7);

    const auto lines = ReadLines(dir.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[0]["progression01"], "1");
    EXPECT_EQ(lines[0]["progression02"], "12");
    EXPECT_TRUE(lines[0]["progression03"].is_null());
    EXPECT_EQ(lines[0]["score"], 0);
    EXPECT_EQ(lines[1]["status"], "complete");
    EXPECT_EQ(lines[2]["status"], "fail");
    EXPECT_TRUE(lines[2]["progression02"].is_null());
    EXPECT_EQ(lines[2]["progression03"], "c");
    EXPECT_EQ(lines[2]["score"], 7);
    EXPECT_TRUE(lines[2]["timeMs"].is_number_integer());
}

TEST_F(AnalyticsServiceTest, UnwritableSinkWarnsOnceAndKeepsTrying) {
    GameTest::TempDir dir;
    const auto missing = dir.Path() / "not_yet";
    Engine::LogCapture log;
    Game::JsonLinesAnalyticsSink sink(missing);
    Game::AnalyticsService analytics;
    analytics.Construct(sink);
    analytics.StartLevel(0, 0);
    analytics.LostLevel(0, 0);
    int warnings = 0;
    // The comparison adds 1 or 0, so two failed writes must still sum to one warning.
    for (const auto& l : log.Lines()) warnings += l.level == Engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[Analytics] Cannot write"));

    std::filesystem::create_directories(missing);  // the directory appears: events land again
    analytics.WonLevel(0, 1);
    // One line, not three: the start and the loss reported while the directory was absent are not
    // replayed.
    EXPECT_EQ(ReadLines(missing / "analytics.jsonl").size(), 1u);
}

TEST_F(AnalyticsServiceTest, WithoutASinkOnlyTheLogLineIsWritten) {
    Engine::LogCapture log;
    Game::AnalyticsService analytics;
    analytics.WonLevel(3, 9);
    EXPECT_TRUE(log.Contains("[Analytics] Win biome: 3, level: 9"));
}

}  // namespace
