#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Application/Application.h"
#include "Engine/Core/Runtime.h"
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

// A window back end that records how long each frame it is shown took.
class PacedBackend final : public Backend {
public:
    bool Initialize(Runtime&) override { return true; }
    void PollEvents(Runtime&) override {}
    void Present(Runtime&) override { deltas.push_back(Time::UnscaledDeltaTime()); }
    bool IsHeadless() const override { return false; }
    std::vector<float> deltas;
};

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

}  // namespace
}  // namespace Engine
