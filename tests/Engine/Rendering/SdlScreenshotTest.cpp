// Renders a small scene through the real window back end under a virtual X server and checks the
// screenshot. The test binary runs itself again under xvfb-run with LB_SCREENSHOT_CHILD set; only
// then is the child case registered, so ordinary runs never open a window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <SDL.h>
#include <stb/stb_image.h>

#include "Engine/Application/Application.h"
#include "Engine/Application/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GraphicsInstaller.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Painter2D.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/TrailRenderer.h"

namespace {

using namespace Engine;

// One variable does two jobs: being set marks the child run, and its value is the path the
// screenshot is written to.
constexpr const char* CHILD_ENV = "LB_SCREENSHOT_CHILD";
constexpr Color BACKGROUND{0.0f, 0.0f, 0.4f, 1.0f};

// A red cube in the middle of the view and a yellow square over the lower-left corner, with a
// particle burst and a trail off to the side so every draw path runs; then a click and Escape
// through the window's event queue.
class ScreenshotChild : public ::testing::Test {
public:
    // The case is registered by hand, without a TEST macro, so the class overrides TestBody
    // itself.
    void TestBody() override {
        const char* out = std::getenv(CHILD_ENV);
        ASSERT_NE(out, nullptr);
        // Capturing starts before the back end is initialised, so errors logged during start-up
        // are also found by the check at the end.
        LogCapture log;
        Runtime runtime;
        SdlBackend backend;
        ASSERT_TRUE(backend.Initialize(runtime));
        GraphicsSystems graphics = InstallGraphics(runtime, backend);
        ASSERT_FALSE(graphics.renderer.IsHeadless());

        SceneObject& cam = runtime.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 2, -5});
        cam.GetTransform().LookAt({0, 0, 0});
        cam.AddComponent<Camera>().SetBackgroundColor(BACKGROUND);
        runtime.CreateObject("Cube").AddComponent<MeshRenderer>(PrimitiveType::Cube,
                                                                Material::Create(Color::Red(), Color{0.3f, 0, 0, 1}));
        // Two triangles form a square of 100 x 100 pixels. Overlay coordinates start at the lower
        // left with y going up, which is why the parent looks for it near the bottom of the image.
        graphics.renderer.OnDrawOverlay.Add(Delegate<Painter2D&>::FromFunctor(&runtime, [](Painter2D& p) {
            const Vertex2D v[6] = {{0, 0, 0, 0, 1, 1, 0, 1},   {100, 0, 1, 0, 1, 1, 0, 1},  {100, 100, 1, 1, 1, 1, 0, 1},
                                   {0, 0, 0, 0, 1, 1, 0, 1},   {100, 100, 1, 1, 1, 1, 0, 1}, {0, 100, 0, 1, 1, 1, 0, 1}};
            p.DrawTriangles({}, v, 6);
        }));

        SceneObject& sparks = runtime.CreateObject("Sparks");
        sparks.GetTransform().SetPosition({1.8f, 1.5f, 0});
        sparks.AddComponent<ParticleSystem>().Play();
        SceneObject& ball = runtime.CreateObject("Ball");
        ball.GetTransform().SetPosition({-1.8f, 0, 0});
        ball.AddComponent<TrailRenderer>();
        struct Mover : Component {
            // The ball has to move for its trail to have any length: 0.2 per frame, or 0.6 over
            // the three frames.
            void EveryFrame() override { GetTransform().Translate({0, 0, 0.2f}); }
        };
        ball.AddComponent<Mover>();

        ApplicationOptions options;
        options.frames = 3;
        options.screenshotPath = out;
        // Runs the three frames and writes the screenshot. The particle and trail counts are read
        // afterwards to show that those paths really drew something.
        EXPECT_EQ(Application::Run(runtime, backend, options), 0);
        EXPECT_GT(graphics.renderer.Stats().particles, 0);
        EXPECT_GT(graphics.renderer.Stats().trailVertices, 0);

        // Window events reach the input system, and Escape asks the game to quit.
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = 10;
        click.button.y = 10;
        // The event goes through SDL's own queue, so PollEvents has to fetch it and a Step has to
        // follow before the pointer state is read.
        SDL_PushEvent(&click);
        backend.PollEvents(runtime);
        runtime.Step(1.0f / 60.0f);
        EXPECT_TRUE(graphics.input.IsPointerDown(Input::MOUSE_POINTER_ID));
        // Checked before Escape is sent, so that the later quit request can only come from that
        // key.
        EXPECT_FALSE(runtime.QuitRequested());
        SDL_Event escape{};
        escape.type = SDL_KEYDOWN;
        escape.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&escape);
        backend.PollEvents(runtime);
        EXPECT_TRUE(runtime.QuitRequested());
        // Shutting down before the log is examined brings errors from the shutdown itself into the
        // check.
        backend.Shutdown();
        for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
};

// The initialiser runs before main, and GoogleTest needs cases registered before RUN_ALL_TESTS.
// The stored value has no meaning; the variable exists to run the lambda.
const bool g_childRegistered = [] {
    if (std::getenv(CHILD_ENV))
        ::testing::RegisterTest("SdlScreenshotChild", "RenderCubeScene", nullptr, nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new ScreenshotChild; });
    return true;
}();

// A file that cannot be opened gives an empty string, so this can be used in failure messages
// without a check of its own.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Finding the command is not enough, since a display may still fail to start, so a trivial program
// is run under it as well.
bool XvfbWorks() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    return std::system("xvfb-run -a true >/dev/null 2>&1") == 0;
}

TEST(SdlScreenshotTest, CubeSceneUnderXvfbIsNotBlank) {
    // Keeps the child from launching another child.
    if (std::getenv(CHILD_ENV)) GTEST_SKIP() << "inside the child run";
    if (!XvfbWorks()) GTEST_SKIP() << "xvfb-run is not available or cannot start a display";

    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("lb_shot_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "shot.png").string();
    const std::string log = (dir / "child.log").string();
    // Resolving the link gives the binary's real path; inside the shell command, /proc/self/exe
    // would name another process.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Leak checking is off in the child: the GL driver keeps allocations until exit.
    const std::string command = "env -u SDL_VIDEODRIVER " + std::string(CHILD_ENV) + "='" + png +
                                "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 720x1280x24' '" + self +
                                "' --gtest_filter='SdlScreenshotChild.*' >'" + log + "' 2>&1";
    // The child's output goes to the log file and is shown only on failure. The exit code covers
    // the child's own checks; the PNG below shows that a picture was written.
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << ReadAll(log);

    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels fixes the layout at four bytes per pixel whatever the PNG holds, and
    // the offset in the lambda below relies on it.
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no readable PNG; child log:\n" << ReadAll(log);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    auto at = [&](int x, int yFromTop) { return pixels + (static_cast<size_t>(yFromTop) * w + x) * 4; };

    // The camera looks at the origin, where the cube stands, so the middle pixel has to be red.
    // The limits are loose because lighting changes the exact shade.
    const unsigned char* centre = at(w / 2, h / 2);
    EXPECT_GT(centre[0], 100) << "the cube is red";
    EXPECT_LT(centre[1], 60);
    EXPECT_LT(centre[2], 60);

    // Near the top right, clear of cube and overlay. The background's blue of 0.4 becomes 0.4 *
    // 255 = 102.
    const unsigned char* corner = at(w - 5, 5);
    EXPECT_LT(corner[0], 20) << "the background shows away from the cube";
    EXPECT_NEAR(corner[2], 102, 3);

    const unsigned char* overlay = at(20, h - 20);  // 20 px from the lower left
    EXPECT_GT(overlay[0], 240) << "the 2D overlay is drawn over the scene";
    EXPECT_GT(overlay[1], 240);
    EXPECT_LT(overlay[2], 20);

    stbi_image_free(pixels);
    std::filesystem::remove_all(dir);
}

}  // namespace
