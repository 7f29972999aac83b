#pragma once

#include <string>

namespace Engine {

class Runtime;

// What the application loop runs on: a window with a GL context, or nothing at all.
class Backend {
public:
    virtual ~Backend() = default;
    // False when the back end cannot start (no display, no GL); the caller decides what to do.
    virtual bool Initialize(Runtime& runtime) = 0;
    // Reads window and input events; may ask the runtime to quit.
    virtual void PollEvents(Runtime& runtime) = 0;
    // Shows the frame the runtime has just rendered.
    virtual void Present(Runtime& runtime) = 0;
    virtual bool IsHeadless() const = 0;
    // Asks the back end to keep a copy of every frame it shows from now on (or to stop), so
    // SaveScreenshot can write the last one. Costs a read-back per frame: only a run that saves a
    // picture asks, and only for the frames that may be its last.
    virtual void KeepShownFrames(bool /*keep*/ = true) {}
    // Writes the last presented frame as a PNG; false when there is none to write.
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
    virtual void Shutdown() {}
};

// No window, no GL, no audio device: the same scenes run, nothing is shown.
class HeadlessBackend final : public Backend {
public:
    bool Initialize(Runtime&) override { return true; }
    void PollEvents(Runtime&) override {}
    void Present(Runtime&) override {}
    bool IsHeadless() const override { return true; }
};

}  // namespace Engine
