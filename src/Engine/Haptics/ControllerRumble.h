#pragma once

#include "Engine/Haptics/HapticDevice.h"

struct _SDL_GameController;

namespace Engine {

// Rumbles the first connected game controller. Controllers plugged in later are found at the next
// request; with none connected a request does nothing.
class ControllerRumble final : public HapticDevice {
public:
    ControllerRumble();
    ~ControllerRumble() override;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    bool Play(HapticType type) override;

private:
    bool EnsureController();

    bool _initialized = false;
    _SDL_GameController* _controller = nullptr;
};

}  // namespace Engine
