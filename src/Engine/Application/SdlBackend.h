#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Application/Backend.h"
#include "Engine/Input/SdlInputTranslator.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class GlRenderDevice;
class RenderDevice;

struct SdlBackendOptions {
    std::string title = "Lanebreaker";
    int width = 540;  // window size in points; portrait like a phone
    int height = 960;
    bool vsync = true;
};

// A resizable, high-DPI aware SDL window with an OpenGL 3.3 core context. It keeps Screen at the
// drawable size, feeds SDL input to the runtime's Input system, quits on closing the window (and on
// Escape where the active scene allows it), and shows what the renderer drew into its GL device.
class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False, with a log line saying why, when there is no display or no suitable GL.
    bool Initialize(Runtime& runtime) override;
    void PollEvents(Runtime& runtime) override;
    void Present(Runtime& runtime) override;
    bool IsHeadless() const override { return false; }
    void KeepShownFrames(bool keep = true) override { _keepFrames = keep; }
    bool SaveScreenshot(const std::string& path) override;
    void Shutdown() override;

    // Whether the event asks the application to quit: the window's close button always, Escape only
    // while the active scene lets it (Scene::QuitsOnEscape). Escape still reaches the Input system.
    static bool RequestsQuit(const SDL_Event& event, Runtime& runtime);

    // The device the renderer draws through; empty before Initialize succeeds and after Shutdown.
    std::weak_ptr<RenderDevice> Device() const;

private:
    void UpdateMetrics();
    // Logs the frame rate and draw calls per frame since the first frame.
    void ReportFrameRate() const;

    SdlBackendOptions _options;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    std::shared_ptr<GlRenderDevice> _device;
    SdlInputTranslator _translator;
    int _drawableWidth = 0, _drawableHeight = 0;
    bool _videoInitialised = false;
    bool _presentedOnce = false;
    std::chrono::steady_clock::time_point _firstPresent, _lastPresent;
    std::int64_t _presents = 0;
    // The last frame shown, read back before its swap when KeepShownFrames was asked.
    bool _keepFrames = false;
    std::vector<unsigned char> _shownFrame;
    int _shownWidth = 0, _shownHeight = 0;
};

}  // namespace Engine
