#pragma once

#include <memory>

#include "Engine/Core/ObjectTemplate.h"

namespace Game {

class SoundLibrary;

// The scene templates of the sound controller and of its voices (an audio source with an SFXSound).
class SoundControllerTemplate {
public:
    static Engine::ObjectTemplate Controller(std::shared_ptr<const SoundLibrary> library);
    static Engine::ObjectTemplate Voice();
};

}  // namespace Game
