/*
 * Runs the game in an SDL window and owns the video subsystem, window, GL context and render
 * device, created in that order and released in reverse. Initialize has to succeed before polling
 * or presenting does anything; without a window both return at once. Each frame, PollEvents passes
 * input through the translator to the Input system, and Present copies the device's picture to the
 * window and swaps. Window size changes go through UpdateMetrics, which keeps the translator,
 * Screen and the presented size in agreement. Presents are timed for the frame rate logged at
 * shutdown.
 */
#include "Engine/Application/SdlBackend.h"

#include <chrono>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Gl/GlRenderDevice.h"
#include "Engine/Rendering/Screen.h"

namespace Engine {

namespace {
// Taken during static initialisation, as close to the process start as our code gets.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();
}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options) : _options(std::move(options)) {}

SdlBackend::~SdlBackend() { Shutdown(); }

// Callers get a weak pointer, so holding it doesn't keep GL objects alive past the context; they
// must lock it for each use and cope with an empty result.
std::weak_ptr<RenderDevice> SdlBackend::Device() const { return _device; }

bool SdlBackend::Initialize(Runtime&) {
    // A second call while the window is open changes nothing.
    if (_window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("[Window] Cannot start SDL video: {}", SDL_GetError());
        return false;
    }
    // Set only once SDL video has started, so Shutdown gives back exactly what was taken, even
    // when a later step here fails.
    _videoInitialised = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                               _options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error("[Window] Cannot open a {}x{} OpenGL window (video driver {}): {}", _options.width, _options.height,
                   SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none", SDL_GetError());
        Shutdown();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        Log::Error("[Window] Cannot create an OpenGL 3.3 core context: {}", SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context));
    // Epoxy reports the version of the current context as ten times the major number plus the
    // minor, so 3.3 is 33. This is why the context is made current first.
    if (epoxy_gl_version() < 33) {
        Log::Error("[Window] OpenGL 3.3 is needed, the driver offers {}.{}", epoxy_gl_version() / 10,
                   epoxy_gl_version() % 10);
        Shutdown();
        return false;
    }
    if (!_options.vsync) SDL_GL_SetSwapInterval(0);
    if (_options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        // Software GL often has no vsync: pace frames ourselves instead.
        Log::Warning("[Window] No vsync ({}); pacing frames to 60 per second", SDL_GetError());
        // A target frame rate chosen earlier is kept; the application loop sleeps to meet it when
        // frame pacing is on.
        if (Time::TargetFrameRate() <= 0) Time::SetTargetFrameRate(60);
    }
    // Needs the current context from above, so it can't move earlier.
    _device = GlRenderDevice::Create();
    if (!_device) {
        Log::Error("[Window] The OpenGL renderer could not be set up");
        Shutdown();
        return false;
    }
    UpdateMetrics();
    Log::Info("[Window] {}x{} pixels, OpenGL {} ({})", _drawableWidth, _drawableHeight,
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// Window size is in points and drawable size in pixels: a 540x960 window on a 2x display draws
// 1080x1920. The translator gets both so it can relate the two; Screen gets pixels.
void SdlBackend::UpdateMetrics() {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    _translator.SetMetrics(w, h, _drawableWidth, _drawableHeight);
    Screen::SetSize(_drawableWidth, _drawableHeight);
}

void SdlBackend::PollEvents(Runtime& runtime) {
    if (!_window) return;
    Input* input = runtime.GetSystem<Input>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Only records the request; the rest of the queue is still drained, and Escape goes on to
        // the translator.
        if (RequestsQuit(e, runtime)) runtime.RequestQuit();
        if (e.type == SDL_QUIT) continue;
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            // Updated in the middle of the queue, so events after the resize are translated with
            // the new size.
            UpdateMetrics();
            continue;
        }
        if (input) _translator.Translate(e, *input);
    }
}

bool SdlBackend::RequestsQuit(const SDL_Event& e, Runtime& runtime) {
    if (e.type == SDL_QUIT) return true;
    // Key repeats are ignored, so holding Escape down from one scene into another that quits on it
    // doesn't close the game.
    return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat &&
           runtime.ActiveScene().QuitsOnEscape();
}

void SdlBackend::Present(Runtime&) {
    if (!_window) return;
    _device->PresentTo(_drawableWidth, _drawableHeight);
    SDL_GL_SwapWindow(_window);
    // Taken after the swap, so the first-frame time includes showing the picture.
    const auto now = std::chrono::steady_clock::now();
    if (!_presentedOnce) {
        _presentedOnce = true;
        _firstPresent = now;
        const auto ms = std::chrono::duration<double, std::milli>(now - g_processStart);
        Log::Info("[Window] First frame on screen {:.0f} ms after start", ms.count());
    }
    _lastPresent = now;
    ++_presents;
}

// Reads the pixels from the device rather than the window, so it must run before Shutdown releases
// the device.
bool SdlBackend::SaveScreenshot(const std::string& path) {
    if (!_device) return false;
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    if (!_device->ReadPixels(pixels, w, h)) {
        Log::Error("[Window] No frame to save");
        return false;
    }
    // Drop the alpha the blending left behind: a screenshot is opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // Four bytes per pixel in rows without padding, hence a stride of w * 4.
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        Log::Error("[Window] Cannot write {}", path);
        return false;
    }
    return true;
}

void SdlBackend::ReportFrameRate() const {
    // A rate needs two presents, since n presents span n - 1 intervals: 301 presents over 5
    // seconds are 60 fps.
    if (!_device || _presents < 2) return;
    // Frames after the first, over the time since it was shown: start-up work is left out.
    const double seconds = std::chrono::duration<double>(_lastPresent - _firstPresent).count();
    const auto& c = _device->GetCounters();
    // At least 1, so the per-frame averages never divide by zero.
    const double frames = static_cast<double>(c.frames > 0 ? c.frames : 1);
    Log::Info("[Window] {} frames at {}x{}: {:.1f} fps, {:.1f} draw calls per frame ({:.1f} scene, {:.1f} UI)",
              _presents, _drawableWidth, _drawableHeight, seconds > 0.0 ? static_cast<double>(_presents - 1) / seconds : 0.0,
              static_cast<double>(c.sceneDrawCalls + c.overlayDrawCalls) / frames,
              static_cast<double>(c.sceneDrawCalls) / frames, static_cast<double>(c.overlayDrawCalls) / frames);
}

// Also cleans up after a failed Initialize and runs again from the destructor: each handle is
// tested and cleared, and the report is skipped once the device is gone. The report comes first
// because it reads the device's counters.
void SdlBackend::Shutdown() {
    ReportFrameRate();
    _device.reset();  // GL objects go while the context is still current
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    _context = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (_videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _videoInitialised = false;
}

}  // namespace Engine
