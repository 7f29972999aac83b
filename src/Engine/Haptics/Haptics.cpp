#include "Engine/Haptics/Haptics.h"

#include <algorithm>

namespace Engine {
namespace {

struct HapticsState {
    bool enabled = true;
    HapticDevice* device = nullptr;
    std::deque<Haptics::RecordedRequest> recorded;
    std::int64_t requests = 0;
    std::int64_t suppressed = 0;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Haptics::IsEnabled() { return State().enabled; }

void Haptics::Request(HapticType type) {
    HapticsState& s = State();
    ++s.requests;
    RecordedRequest request{type, !s.enabled, false};
    if (request.suppressed)
        ++s.suppressed;
    else if (s.device)
        request.felt = s.device->Play(type);
    if (s.recorded.size() < RECORD_LIMIT) {
        s.recorded.push_back(request);
        return;
    }
    // Full: shift the few entries down instead of popping and pushing, which frees and makes a
    // block of the deque every so often (haptics are requested during play).
    std::move(s.recorded.begin() + 1, s.recorded.end(), s.recorded.begin());
    s.recorded.back() = request;
}

void Haptics::SetDevice(HapticDevice* device) { State().device = device; }
HapticDevice* Haptics::Device() { return State().device; }

const std::deque<Haptics::RecordedRequest>& Haptics::Recorded() { return State().recorded; }
std::int64_t Haptics::RequestCount() { return State().requests; }
std::int64_t Haptics::SuppressedCount() { return State().suppressed; }

void Haptics::ResetRecord() {
    HapticsState& s = State();
    s.enabled = true;
    s.recorded.clear();
    s.requests = 0;
    s.suppressed = 0;
}

}  // namespace Engine
