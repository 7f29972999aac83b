/*
 * Describes the sound objects as templates, each with a function that fills in a scene object. The
 * controller's template carries the voice template along, and the controller later instantiates it
 * once per voice.
 */
#include "Game/Frontend/SFX/SoundControllerTemplate.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/SFX/SFXSound.h"
#include "Game/Frontend/SFX/SoundController.h"

namespace Game {

Engine::ObjectTemplate SoundControllerTemplate::Voice() {
    return Engine::ObjectTemplate("SFXSound", [](Engine::SceneObject& o) {
        // The audio source goes on first, so it is there both for this assignment and for
        // SFXSound's own lookup in OnCreate.
        auto& source = o.AddComponent<Engine::AudioSource>();
        o.AddComponent<SFXSound>().source = &source;
    });
}

Engine::ObjectTemplate SoundControllerTemplate::Controller(std::shared_ptr<const SoundLibrary> library) {
    // Captured by value, so the template shares ownership of the library.
    return Engine::ObjectTemplate("SoundController", [library](Engine::SceneObject& o) {
        auto& controller = o.AddComponent<SoundController>();
        controller.maxSFX = SoundController::DEFAULT_MAX_SFX;
        controller.SetSFXSourceTemplate(Voice());
        controller.SetSoundLibrary(library);
    });
}

}  // namespace Game
