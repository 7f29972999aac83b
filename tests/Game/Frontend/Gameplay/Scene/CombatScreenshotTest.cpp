// The combat scene in play, drawn in a window under a virtual X server: the screenshot must show
// the lanes' green floor, the blue avatar at the bottom and the HUD's dark panel with its title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb/stb_image.h>

#include "Support/RunCommand.h"

namespace {

bool XvfbWorks() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    return std::system("xvfb-run -a true >/dev/null 2>&1") == 0;
}

// The share of pixels in a box (shares of the picture's size) whose colour passes a test.
class Shot {
public:
    explicit Shot(const std::string& path) { _pixels = stbi_load(path.c_str(), &_w, &_h, &_channels, 3); }
    ~Shot() {
        if (_pixels) stbi_image_free(_pixels);
    }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool Loaded() const { return _pixels != nullptr; }
    int Width() const { return _w; }
    int Height() const { return _h; }
    template <class Test>
    float Share(float x0, float y0, float x1, float y1, Test test) const {
        int n = 0, all = 0;
        for (int y = static_cast<int>(y0 * static_cast<float>(_h)); y < static_cast<int>(y1 * static_cast<float>(_h)); ++y)
            for (int x = static_cast<int>(x0 * static_cast<float>(_w)); x < static_cast<int>(x1 * static_cast<float>(_w)); ++x) {
                const unsigned char* p = _pixels + (static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)) * 3;
                n += test(p[0], p[1], p[2]) ? 1 : 0;
                ++all;
            }
        return all ? static_cast<float>(n) / static_cast<float>(all) : 0.0f;
    }

private:
    unsigned char* _pixels = nullptr;
    int _w = 0, _h = 0, _channels = 0;
};

bool Green(int r, int g, int b) { return g > r + 15 && g > b + 15 && g > 90; }
// The avatar's body: a saturated blue, well apart from the pale joystick ring beside it.
bool VividBlue(int r, int g, int b) { return b > 170 && b > r + 90 && b > g + 40; }
bool Dark(int r, int g, int b) { return std::max({r, g, b}) < 80; }
bool Light(int r, int g, int b) { return std::min({r, g, b}) > 190; }

TEST(CombatScreenshotTest, ScreenshotInPlayShowsTheLanesTheAvatarAndTheHud) {
    if (!XvfbWorks()) GTEST_SKIP() << "xvfb-run is not available or cannot start a display";
    const auto dir = TestSupport::FreshDir("combat-shot");
    const std::string png = (dir / "shot.png").string();
    // Leak checking is off in the game: the GL driver keeps allocations until exit. A window's frames
    // last as long as they take, so the run also stops after 5 s of play: before the first wave
    // (6 s), so no hit flash tints the picture on a slow machine.
    const TestSupport::CommandResult r = TestSupport::RunCommand(
        "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1080x1920x24' " +
        std::string(LB_GAME_EXE) + " --frames 240 --seconds 5 --seed 1234 --screenshot '" + png + "' --save-dir '" + dir.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_NE(r.output.find("[Scene] Loaded Gameplay"), std::string::npos) << "a fresh save starts in the combat scene";
    Shot shot(png);
    ASSERT_TRUE(shot.Loaded()) << r.output;
    ASSERT_GT(shot.Height(), shot.Width()) << "portrait";

    // The middle of the field is the lanes' floor.
    EXPECT_GT(shot.Share(0.35f, 0.35f, 0.65f, 0.65f, Green), 0.7f) << "the green lanes";
    // The avatar stands at its start, bottom centre.
    EXPECT_GT(shot.Share(0.44f, 0.76f, 0.56f, 0.87f, VividBlue), 0.015f) << "the blue avatar";
    EXPECT_LT(shot.Share(0.35f, 0.35f, 0.65f, 0.65f, VividBlue), 0.002f) << "blue is the avatar's, not the floor's";
    // The HUD's header: a dark panel across the top, the biome's name written in it.
    EXPECT_GT(shot.Share(0.05f, 0.02f, 0.95f, 0.10f, Dark), 0.6f) << "the dark HUD panel";
    EXPECT_GT(shot.Share(0.05f, 0.025f, 0.45f, 0.06f, Light), 0.05f) << "the biome's name";
    EXPECT_LT(shot.Share(0.35f, 0.35f, 0.65f, 0.65f, Dark), 0.05f) << "the field is lit";
    std::filesystem::remove_all(dir);
}

}  // namespace
