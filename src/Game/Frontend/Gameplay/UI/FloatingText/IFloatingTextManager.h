#pragma once

#include <string_view>

#include "Engine/Core/Math.h"

namespace Game {

// Shows a short text (a damage number) rising and fading over a world position.
class IFloatingTextManager {
public:
    virtual ~IFloatingTextManager() = default;
    virtual void SpawnFloatingText(Engine::Vector3 position, std::string_view text) = 0;
};

}  // namespace Game
