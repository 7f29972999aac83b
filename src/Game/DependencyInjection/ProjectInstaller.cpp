#include "Game/DependencyInjection/ProjectInstaller.h"

#include "Game/Utilities/Initializer.h"

namespace Game {

void ProjectInstaller::InstallBindings() {
    BindInterfacesAndSelfComponent<Initializer>();
}

}  // namespace Game
