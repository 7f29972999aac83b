#pragma once

#include <memory>

#include "Engine/Core/RuntimeSystem.h"
#include "Engine/Haptics/HapticDevice.h"

namespace Engine {

// Installs the desktop haptic device (controller rumble) for as long as the runtime lives. Headless
// runs install nothing, so requests are only recorded.
class HapticsSystem final : public RuntimeSystem {
public:
    explicit HapticsSystem(bool headless);
    ~HapticsSystem() override;
    HapticsSystem(const HapticsSystem&) = delete;
    HapticsSystem& operator=(const HapticsSystem&) = delete;

    bool HasDevice() const { return _device != nullptr; }

private:
    std::unique_ptr<HapticDevice> _device;
};

}  // namespace Engine
