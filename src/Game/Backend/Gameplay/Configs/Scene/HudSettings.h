#pragma once

#include "Engine/Core/Math.h"

namespace Game {

// The in-run HUD's tunable values (hud.json). Sizes and screen offsets are canvas units at the
// 1080 x 1920 reference; world offsets are world units; colours are linear RGBA.
struct HudSettings {
    struct HealthBars {
        int poolSize = 40;
        // Added to the followed character's position before it is projected to the screen.
        Engine::Vector3 enemyOffset{0.0f, 1.6f, 0.0f};
        Engine::Vector3 playerOffset{0.0f, 2.2f, 0.0f};
        Engine::Vector2 size{150.0f, 26.0f};
        float fontSize = 24.0f;
        // An enemy bar grows in, stays while hits keep coming, and shrinks away after the last one.
        float showSeconds = 0.1f;
        float hideDelay = 1.0f;
        float hideSeconds = 0.1f;
    };
    struct FloatingTexts {
        int poolSize = 24;
        // Screen offset from the projected hit point.
        Engine::Vector3 offset{0.0f, 40.0f, 0.0f};
        float displayTime = 0.3f;
        float fadeTime = 0.2f;
        // How far a number drifts up while it fades.
        float rise = 10.0f;
        float fontSize = 44.0f;
    };
    struct Palette {
        Engine::Vector4 panel{0.06f, 0.07f, 0.12f, 0.78f};
        Engine::Vector4 track{0.16f, 0.18f, 0.26f, 0.9f};
        Engine::Vector4 text{0.96f, 0.96f, 0.98f, 1.0f};
        Engine::Vector4 health{0.9f, 0.28f, 0.3f, 1.0f};
        Engine::Vector4 experience{0.62f, 0.88f, 0.36f, 1.0f};
        Engine::Vector4 accent{0.95f, 0.77f, 0.35f, 1.0f};
        Engine::Vector4 flash{0.85f, 0.12f, 0.12f, 0.45f};
    };

    HealthBars healthBars;
    FloatingTexts floatingTexts;
    Palette palette;
    // The full-screen red flash of a hit on the player fades out over this many (real) seconds.
    float damageFlashSeconds = 3.0f;
};

}  // namespace Game
