#pragma once

#include "Game/Backend/SFX/SoundType.h"

namespace Game {

// Short sound effects by kind; fire and forget. A request may be dropped (every voice busy, or no
// clip for the kind) and the caller never learns of it.
class ISoundController {
public:
    virtual ~ISoundController() = default;
    virtual void PlaySound(SoundType soundType) = 0;
};

}  // namespace Game
