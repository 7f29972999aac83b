#include "Game/Frontend/Gameplay/Enemies/PooledObjectServices.h"

#include "Engine/Core/Log.h"
#include "Engine/DependencyInjection/Container.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/IFloatingTextManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {
namespace {

template <class T>
bool Serves(const Engine::Container& scope, std::string_view pools, std::string_view name) {
    if (scope.TryResolve<T>()) return true;
    // Information only: a scene still being put together (a test scene, a partial build) is not a
    // fault of the player's; the lanes then report their empty pools once when they need them.
    Engine::Log::Info("[Enemies] The scene binds no {}; the {} are left empty", name, pools);
    return false;
}

}  // namespace

bool ScopeServesPooledObjects(const IDependencyProvider& dependencyProvider, std::string_view pools) {
    const auto* scope = dynamic_cast<const Engine::Container*>(&dependencyProvider.GetResolver());
    if (!scope) return true;  // not a container: nothing to ask, injection says it itself
    // Every check runs, so each missing service is named.
    bool ok = Serves<PlayerDamageBehaviour>(*scope, pools, "PlayerDamageBehaviour");
    ok = Serves<VfxPoolManager>(*scope, pools, "VfxPoolManager") && ok;
    ok = Serves<ISoundController>(*scope, pools, "ISoundController") && ok;
    ok = Serves<IFloatingTextManager>(*scope, pools, "IFloatingTextManager") && ok;
    return ok;
}

}  // namespace Game
