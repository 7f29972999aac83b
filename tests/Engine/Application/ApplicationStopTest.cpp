#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// A headless back end that counts the frames it is shown.
class CountingBackend final : public Backend {
public:
    bool Initialize(Runtime&) override { return true; }
    void PollEvents(Runtime&) override {}
    void Present(Runtime&) override { ++frames; }
    bool IsHeadless() const override { return true; }
    std::int64_t frames = 0;
};

struct StopCase {
    const char* name;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::int64_t expectedFrames;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

// A headless run at 60 frames a second.
const StopCase STOP_CASES[] = {
    {"Frames", 7, std::nullopt, 7},
    {"ZeroFrames", 0, std::nullopt, 0},
    {"WholeSeconds", std::nullopt, 2.0, 120},
    {"FractionOfASecond", std::nullopt, 2.5, 150},
    {"LessThanAFrameRunsOne", std::nullopt, 0.01, 1},
    {"ZeroSeconds", std::nullopt, 0.0, 0},
    {"AHundredHours", std::nullopt, 360000.0, 21600000},
    {"FramesStopFirst", 10, 1.0, 10},
    {"SecondsStopFirst", 100, 1.0, 60},
};

class ApplicationStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ApplicationStop, HeadlessRunStopsAfterExactlyTheFramesAsked) {
    Runtime runtime;
    CountingBackend backend;
    ApplicationOptions options;
    options.frames = GetParam().frames;
    options.seconds = GetParam().seconds;
    EXPECT_EQ(Application::Run(runtime, backend, options), 0);
    EXPECT_EQ(backend.frames, GetParam().expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Application, ApplicationStop, ::testing::ValuesIn(STOP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A window back end that records how long each frame it is shown took; it may take its time.
class PacedBackend final : public Backend {
public:
    bool Initialize(Runtime&) override { return true; }
    void PollEvents(Runtime&) override {}
    void Present(Runtime&) override {
        deltas.push_back(Time::UnscaledDeltaTime());
        scaled.push_back(Time::DeltaTime());
        if (presentTakes.count() > 0) std::this_thread::sleep_for(presentTakes);
    }
    bool IsHeadless() const override { return false; }
    std::chrono::milliseconds presentTakes{0};
    std::vector<float> deltas, scaled;
};

// On the fixed clock a window's frames each advance 1/60 s whatever they take (here 30 ms, as a
// slow software GL frame does), and --seconds counts such frames, so a run always ends on the
// same moment of play.
TEST(ApplicationFixedClock, WindowFramesAdvanceAFixedStepWhateverTheWallClock) {
    Runtime runtime;
    PacedBackend backend;
    backend.presentTakes = std::chrono::milliseconds(30);
    ApplicationOptions options;
    options.fixedClock = true;
    options.framePacing = false;
    options.seconds = 0.25;
    EXPECT_EQ(Application::Run(runtime, backend, options), 0);
    ASSERT_EQ(backend.deltas.size(), 15u) << "a quarter of a second is 15 frames of 1/60 s";
    for (std::size_t i = 0; i < backend.deltas.size(); ++i) {
        EXPECT_FLOAT_EQ(backend.deltas[i], 1.0f / 60.0f) << "frame " << i;
        EXPECT_FLOAT_EQ(backend.scaled[i], 1.0f / 60.0f) << "frame " << i;
    }
}

// Pacing keeps frames apart; nothing was shown before the first, so it must not wait a frame's
// budget before it (at four frames a second that wait would be a quarter of a second).
TEST(ApplicationPacing, FirstFrameIsNotHeldBack) {
    Runtime runtime;
    const int previousTarget = Time::TargetFrameRate();
    Time::SetTargetFrameRate(4);
    PacedBackend backend;
    ApplicationOptions options;
    options.frames = 2;
    EXPECT_EQ(Application::Run(runtime, backend, options), 0);
    Time::SetTargetFrameRate(previousTarget);
    ASSERT_EQ(backend.deltas.size(), 2u);
    EXPECT_LT(backend.deltas[0], 0.125f) << "the first frame waited for the pace";
    EXPECT_GE(backend.deltas[1], 0.24f) << "later frames are still paced";
}

// A window back end that notes which shown frames it was asked to keep for the screenshot.
class KeepingBackend final : public Backend {
public:
    bool Initialize(Runtime&) override { return true; }
    void PollEvents(Runtime&) override {}
    void Present(Runtime&) override { kept.push_back(_keep); }
    bool IsHeadless() const override { return false; }
    void KeepShownFrames(bool keep) override { _keep = keep; }
    bool SaveScreenshot(const std::string&) override { return !kept.empty() && kept.back(); }
    std::vector<bool> kept;

private:
    bool _keep = false;
};

// Asks the game to stop during the step of frame `at` (counted from 1).
class QuitAt : public Component {
public:
    std::int64_t at = 0;

protected:
    void EveryFrame() override {
        if (++_frames == at) GetRuntime().RequestQuit();
    }

private:
    std::int64_t _frames = 0;
};

struct KeepCase {
    const char* name;
    bool fixedClock;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::int64_t quitAt;  // 0: nothing quits
    std::vector<bool> kept;
};

// Only the frame that turns out to be the last is read back when the run knows its end; a run
// that may end at any moment keeps every frame. Either way the picture written is the last shown.
const KeepCase KEEP_CASES[] = {
    {"FrameLimit", true, 4, std::nullopt, 0, {false, false, false, true}},
    {"SecondsOnTheFixedClock", true, std::nullopt, 0.05, 0, {false, false, true}},
    {"QuitBeforeTheLimit", true, 10, std::nullopt, 3, {false, false, true}},
    {"NoLimit", true, std::nullopt, std::nullopt, 3, {true, true, true}},
    // Wall-clock seconds may end the run before its frame limit: the last frame is not known.
    {"WallClockSecondsBesideAFrameLimit", false, 3, 1000.0, 0, {true, true, true}},
};

TEST(ApplicationScreenshot, ReadsBackOnlyTheFramesThatMayBeTheLast) {
    for (const KeepCase& c : KEEP_CASES) {
        Runtime runtime;
        runtime.CreateObject("Quitter").AddComponent<QuitAt>().at = c.quitAt;
        KeepingBackend backend;
        ApplicationOptions options;
        options.fixedClock = c.fixedClock;
        options.frames = c.frames;
        options.seconds = c.seconds;
        options.screenshotPath = "unused.png";
        EXPECT_EQ(Application::Run(runtime, backend, options), 0) << c.name;
        EXPECT_EQ(backend.kept, c.kept) << c.name;
    }
}

}  // namespace
}  // namespace Engine
