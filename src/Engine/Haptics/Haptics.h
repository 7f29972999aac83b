#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "Engine/Haptics/HapticDevice.h"
#include "Engine/Haptics/HapticType.h"

namespace Engine {

// The haptics facility: an enabled flag and one request per pulse. Requests go to the installed
// device (none installed: nothing is felt). Every request is recorded, including the ones the flag
// suppressed, so tests can see what the game asked for.
class Haptics {
public:
    static constexpr std::size_t RECORD_LIMIT = 64;

    struct RecordedRequest {
        HapticType type;
        bool suppressed;  // haptics were disabled
        bool felt;        // a device ran a motor
    };

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void Request(HapticType type);

    // Not owned; pass nullptr to remove. The caller keeps the device alive while installed.
    static void SetDevice(HapticDevice* device);
    static HapticDevice* Device();

    // The most recent requests, oldest first, at most RECORD_LIMIT of them.
    static const std::deque<RecordedRequest>& Recorded();
    static std::int64_t RequestCount();
    static std::int64_t SuppressedCount();
    // Clears the record and the counters and enables haptics; the device stays.
    static void ResetRecord();
};

}  // namespace Engine
