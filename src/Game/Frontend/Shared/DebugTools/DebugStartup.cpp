/*
 * Resolves the settings from the project context's container and enables debug mode there; if the
 * context or the settings are not found, nothing changes.
 */
#include "Game/Frontend/Shared/DebugTools/DebugStartup.h"

#include "Engine/Core/Runtime.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Game/Backend/IGameSettings.h"

namespace Game {

void DebugStartup::Enable(Engine::Runtime& runtime) {
    auto* project = runtime.FindFirst<Engine::ProjectContext>();
    if (!project) return;
    if (auto* settings = project->GetContainer().TryResolve<IGameSettings>()) settings->EnableDebugMode();
}

}  // namespace Game
