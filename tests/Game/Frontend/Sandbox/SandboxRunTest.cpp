// Runs the game executable on the sandbox: headless for a minute, and in a window under a virtual
// X server for a screenshot that must show the floor, the balls and the UI.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <stb/stb_image.h>

#include "Support/RunCommand.h"

namespace {

using TestSupport::FreshDir;
using RunResult = TestSupport::CommandResult;

RunResult RunShell(const std::string& command) { return TestSupport::RunCommand(command); }

bool XvfbWorks() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    return std::system("xvfb-run -a true >/dev/null 2>&1") == 0;
}

TEST(SandboxRunTest, HeadlessMinuteExitsCleanly) {
    const auto dir = FreshDir("headless");
    const RunResult r =
        RunShell(std::string(LB_GAME_EXE) + " --scene Sandbox --headless --seconds 60 --save-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[Scene] Loaded Sandbox"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Stopped after 3600 frames"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

// Pixels of the screenshot, classified by hue where they are vivid.
class Picture {
public:
    explicit Picture(const std::string& path) { _pixels = stbi_load(path.c_str(), &_w, &_h, &_channels, 3); }
    ~Picture() {
        if (_pixels) stbi_image_free(_pixels);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return _pixels != nullptr; }
    int Width() const { return _w; }
    int Height() const { return _h; }
    // x from the left, y from the top, as shares of the picture's size.
    const unsigned char* At(float x, float y) const {
        const int px = std::min(_w - 1, static_cast<int>(x * static_cast<float>(_w)));
        const int py = std::min(_h - 1, static_cast<int>(y * static_cast<float>(_h)));
        return _pixels + (static_cast<size_t>(py) * static_cast<size_t>(_w) + static_cast<size_t>(px)) * 3;
    }
    // Pixels in the box (shares of the size) whose colour passes `test`.
    template <class Test>
    int Count(float x0, float y0, float x1, float y1, Test test) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * static_cast<float>(_h)); y < static_cast<int>(y1 * static_cast<float>(_h)); ++y)
            for (int x = static_cast<int>(x0 * static_cast<float>(_w)); x < static_cast<int>(x1 * static_cast<float>(_w)); ++x)
                n += test(_pixels + (static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)) * 3);
        return n;
    }

private:
    unsigned char* _pixels = nullptr;
    int _w = 0, _h = 0, _channels = 0;
};

// Hue in degrees, or -1 for a pixel too dull or too dark to have a meaningful one.
float VividHue(const unsigned char* p) {
    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b}), span = hi - lo;
    if (hi < 0.5f || span / hi < 0.5f) return -1.0f;
    float h = hi == r ? (g - b) / span : hi == g ? 2.0f + (b - r) / span : 4.0f + (r - g) / span;
    h *= 60.0f;
    return h < 0.0f ? h + 360.0f : h;
}

auto HueBetween(float from, float to) {
    return [from, to](const unsigned char* p) {
        const float h = VividHue(p);
        return h >= from && h <= to;
    };
}

TEST(SandboxRunTest, ScreenshotUnderXvfbShowsTheFloorTheBallsAndTheUi) {
    if (!XvfbWorks()) GTEST_SKIP() << "xvfb-run is not available or cannot start a display";
    const auto dir = FreshDir("shot");
    const std::string png = (dir / "shot.png").string();
    // Leak checking is off in the game: the GL driver keeps allocations until exit.
    const RunResult r = RunShell("env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1080x1920x24' " +
                            std::string(LB_GAME_EXE) + " --scene Sandbox --frames 120 --screenshot '" + png +
                            "' --save-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    Picture picture(png);
    ASSERT_TRUE(picture.Loaded()) << r.output;
    ASSERT_GT(picture.Width(), 100);
    ASSERT_GT(picture.Height(), picture.Width()) << "portrait";

    // The field: between the top bar and the bottom panel.
    const float top = 0.14f, bottom = 0.74f, left = 0.12f, right = 0.88f;
    const int area = static_cast<int>((bottom - top) * (right - left) * static_cast<float>(picture.Width() * picture.Height()));
    const int floor = picture.Count(left, top, right, bottom, [](const unsigned char* p) {
        return p[2] > p[0] + 20 && p[2] >= p[1] && p[2] > 50 && p[2] < 150;  // dim blue
    });
    EXPECT_GT(floor, area / 3) << "the floor fills most of the field";
    // The first two balls (yellow, cyan) are out by then; the bumpers and the block have other hues.
    EXPECT_GT(picture.Count(left, top, right, bottom, HueBetween(45.0f, 65.0f)), 40) << "the yellow ball";
    EXPECT_GT(picture.Count(left, top, right, bottom, HueBetween(185.0f, 200.0f)), 40) << "the cyan ball";
    EXPECT_GT(picture.Count(left, top, right, bottom, HueBetween(120.0f, 150.0f)), 200) << "the green posts";
    EXPECT_GT(picture.Count(left, top, right, bottom, HueBetween(290.0f, 320.0f)), 200) << "the magenta orb";

    // The UI: the orange launch button beside its caption, the white contact label in the top bar.
    const unsigned char* button = picture.At(0.26f, 1.0f - 145.0f / 1920.0f);
    EXPECT_GT(button[0], 230);
    EXPECT_NEAR(button[1], 140, 25);
    EXPECT_LT(button[2], 90);
    const int labelInk = picture.Count(0.05f, 0.02f, 0.5f, 0.1f, [](const unsigned char* p) {
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    });
    EXPECT_GT(labelInk, 100) << "the contact count is written in the top bar";
    const int sliderFill = picture.Count(0.08f, 0.84f, 0.45f, 0.87f, HueBetween(190.0f, 205.0f));
    EXPECT_GT(sliderFill, 100) << "the time-scale slider's fill";
    std::filesystem::remove_all(dir);
}

}  // namespace
