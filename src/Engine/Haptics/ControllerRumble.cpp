/*
 * Plays haptic patterns on one game controller through SDL. Start brings up the SDL subsystem
 * once, Play asks EnsureController for an open and attached controller, and the destructor closes
 * the handle before giving the subsystem back.
 */
#include "Engine/Haptics/ControllerRumble.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {
Uint16 Motor(float strength) {
    // Clamped first, because converting an out-of-range float to Uint16 is undefined. 0.5 gives
    // 32767, and a NaN fails the first comparison and becomes 0.
    const float s = strength > 0.0f ? (strength < 1.0f ? strength : 1.0f) : 0.0f;
    return static_cast<Uint16>(s * 65535.0f);
}
}  // namespace

void ControllerRumble::Start() {
    if (_started) return;
    _started = true;
    _initialized = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_initialized) Log::Info("[Haptics] No game controller support: {}", SDL_GetError());
}

ControllerRumble::~ControllerRumble() {
    if (_controller) SDL_GameControllerClose(_controller);
    if (_initialized) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool ControllerRumble::EnsureController() {
    if (!_initialized) return false;
    // An unplugged controller leaves a non-null handle behind, so attachment is checked on each
    // request and a stale handle is closed before the search.
    if (_controller && SDL_GameControllerGetAttached(_controller)) return true;
    if (_controller) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        _controller = SDL_GameControllerOpen(i);
        if (_controller) {
            Log::Info("[Haptics] Rumbling on controller '{}'", SDL_GameControllerName(_controller) ? SDL_GameControllerName(_controller) : "?");
            return true;
        }
    }
    return false;
}

bool ControllerRumble::Play(HapticType type) {
    if (!EnsureController()) return false;
    const HapticPattern p = PatternFor(type);
    return SDL_GameControllerRumble(_controller, Motor(p.lowFrequency), Motor(p.highFrequency),
                                    static_cast<Uint32>(p.milliseconds)) == 0;
}

}  // namespace Engine
