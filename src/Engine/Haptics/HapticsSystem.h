#pragma once

#include <memory>

#include "Engine/Core/RuntimeSystem.h"
#include "Engine/Haptics/HapticDevice.h"

namespace Engine {

class ControllerRumble;

// Installs the desktop haptic device (controller rumble) for as long as the runtime lives, and
// starts it once the first frame has been shown so it does not delay the start-up. Headless runs
// install nothing, so requests are only recorded.
class HapticsSystem final : public RuntimeSystem {
public:
    explicit HapticsSystem(bool headless);
    ~HapticsSystem() override;
    HapticsSystem(const HapticsSystem&) = delete;
    HapticsSystem& operator=(const HapticsSystem&) = delete;

    bool HasDevice() const { return _device != nullptr; }
    bool DeviceStarted() const;
    void BeforeFrame(Runtime& runtime) override;

private:
    std::unique_ptr<ControllerRumble> _device;
    int _framesBegun = 0;
};

}  // namespace Engine
