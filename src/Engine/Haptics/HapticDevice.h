#pragma once

#include "Engine/Haptics/HapticType.h"

namespace Engine {

// Something that can be felt: a controller's rumble motors, or a fake in tests.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    // Returns whether a motor actually ran (false when nothing is connected).
    virtual bool Play(HapticType type) = 0;
};

}  // namespace Engine
