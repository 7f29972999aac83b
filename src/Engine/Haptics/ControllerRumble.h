#pragma once

#include "Engine/Haptics/HapticDevice.h"

struct _SDL_GameController;

namespace Engine {

// Rumbles the first connected game controller. Controllers plugged in later are found at the next
// request; with none connected a request does nothing. Starting the controller subsystem takes
// about a tenth of a second, so it waits for Start (after the first frame is on screen); requests
// before that do nothing.
class ControllerRumble final : public HapticDevice {
public:
    ControllerRumble() = default;
    ~ControllerRumble() override;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    bool Play(HapticType type) override;
    // Starts the controller subsystem (once).
    void Start();
    bool Started() const { return _started; }

private:
    bool EnsureController();

    bool _started = false;
    bool _initialized = false;
    _SDL_GameController* _controller = nullptr;
};

}  // namespace Engine
