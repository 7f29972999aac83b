#include "App/EngineSetup.h"

#include "Engine/Application/Backend.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Haptics/HapticsSystem.h"
#include "Engine/Rendering/GraphicsInstaller.h"
#include "Engine/Tweening/TweenManager.h"
#include "Engine/UI/UISystem.h"
#include "Game/Frontend/Physics/GamePhysics.h"

namespace App {

void InstallEngineSystems(Engine::Runtime& runtime, Engine::Backend& backend) {
    Engine::InstallGraphics(runtime, backend);
    Game::GamePhysics::Install(runtime);
    runtime.AddSystem<Engine::TweenManager>();
    // Like the controller, the audio device opens after the first frame so it does not delay it.
    runtime.AddSystem<Engine::AudioSystem>(
        Engine::AudioSettings{.headless = backend.IsHeadless(), .openAfterFirstFrame = true});
    runtime.AddSystem<Engine::HapticsSystem>(backend.IsHeadless());
    Engine::UI::UISystem::Install(runtime);
}

}  // namespace App
