/*
 * Owns the rumble device, registers it with Haptics and holds back its start until the second
 * BeforeFrame call.
 */
#include "Engine/Haptics/HapticsSystem.h"

#include "Engine/Haptics/ControllerRumble.h"
#include "Engine/Haptics/Haptics.h"

namespace Engine {

HapticsSystem::HapticsSystem(bool headless) {
    if (headless) return;
    _device = std::make_unique<ControllerRumble>();
    Haptics::SetDevice(_device.get());
}

bool HapticsSystem::DeviceStarted() const { return _device && _device->Started(); }

void HapticsSystem::BeforeFrame(Runtime&) {
    // The second frame begins after the first was presented.
    if (_device && !_device->Started() && ++_framesBegun > 1) _device->Start();
}

HapticsSystem::~HapticsSystem() {
    // Another device may have been installed since, so only our own is removed, before _device is
    // destroyed and the registered pointer dangles.
    if (_device && Haptics::Device() == _device.get()) Haptics::SetDevice(nullptr);
}

}  // namespace Engine
