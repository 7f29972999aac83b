#pragma once

#include "Engine/Audio/SoundRecipe.h"

namespace Engine {

// Ready-made recipes for the kinds of sound the game needs; data files may start from these and
// tweak fields, or describe their own.
class SoundPresets {
public:
    static SoundRecipe Blip();         // short bright tick (UI, ball on wall)
    static SoundRecipe Thud();         // low body hit
    static SoundRecipe Zap();          // falling buzzy sweep (beams, lightning)
    static SoundRecipe Explosion();    // rumbling noise burst
    static SoundRecipe PickupChime();  // three rising notes
};

}  // namespace Engine
