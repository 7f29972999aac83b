#include "Engine/Haptics/HapticsSystem.h"

#include "Engine/Haptics/ControllerRumble.h"
#include "Engine/Haptics/Haptics.h"

namespace Engine {

HapticsSystem::HapticsSystem(bool headless) {
    if (headless) return;
    _device = std::make_unique<ControllerRumble>();
    Haptics::SetDevice(_device.get());
}

HapticsSystem::~HapticsSystem() {
    if (_device && Haptics::Device() == _device.get()) Haptics::SetDevice(nullptr);
}

}  // namespace Engine
