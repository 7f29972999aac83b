/*
 * Assembles the menu's debug canvas at the dock position taken from the layout data, adding each
 * group of tools before Finish closes it.
 */
#include "Game/Frontend/Meta/DebugTools/MenuDebugBuilder.h"

#include "Game/Backend/Data/GameData.h"
#include "Game/Frontend/Shared/DebugTools/DebugCanvasBuilder.h"

namespace Game {

void MenuDebugBuilder::Build(Engine::Scene& scene, const GameData& data) {
    DebugCanvasBuilder tools(scene, data, data.debug.layout.menuDock);
    tools.AddMoneyAndReset();
    tools.AddLevelJumps();
    tools.Finish();
}

}  // namespace Game
