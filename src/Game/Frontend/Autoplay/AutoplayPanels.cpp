/*
 * Picks at most one control to press per frame, judging by the scene's name.
 */
#include "Game/Frontend/Autoplay/AutoplayPanels.h"

#include "Engine/Core/Scene.h"
#include "Game/Frontend/Scenes/SceneNames.h"

namespace Game {

void AutoplayPanels::Update(const Engine::Scene& scene, bool playOn) {
    _tapper.Update();
    if (_tapper.Busy()) return;
    if (scene.Name() == SceneNames::MAIN_MENU) {
        _tapper.Tap(scene, MENU_START);
        return;
    }
    if (scene.Name() != SceneNames::GAMEPLAY) return;
    // Tap returns false for a panel that isn't showing, so NEXT_LEVEL falls through to RETRY.
    if (playOn && (_tapper.Tap(scene, NEXT_LEVEL) || _tapper.Tap(scene, RETRY))) return;
    _tapper.Tap(scene, TAP_TO_PLAY);
}

}  // namespace Game
