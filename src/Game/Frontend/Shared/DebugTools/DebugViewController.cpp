/*
 * Mirrors the debug mode setting onto a set of scene objects. Construct subscribes to the
 * settings' event, the first frame applies the mode as it stands, and the event shows the objects
 * if the mode comes on later.
 */
#include "Game/Frontend/Shared/DebugTools/DebugViewController.h"

#include "Engine/Core/SceneObject.h"

namespace Game {

void DebugViewController::Construct(IGameSettings& gameSettings) {
    _gameSettings = &gameSettings;
    _gameSettings->OnEnableDebugMode().Add<&DebugViewController::EnableDebugMode>(this);
    _subscribed = true;
}

void DebugViewController::SetObjects(const std::vector<Engine::SceneObject*>& objects) {
    _debugObjectsToEnable.assign(objects.begin(), objects.end());
}

void DebugViewController::OnFirstFrame() {
    if (_gameSettings) SetShown(_gameSettings->IsDebugMode());
}

// One call is enough, as nothing here reacts to the mode going off, so the listener is dropped;
// the cleared flag keeps OnDestruction from removing it again.
void DebugViewController::EnableDebugMode() {
    if (_subscribed) _gameSettings->OnEnableDebugMode().Remove<&DebugViewController::EnableDebugMode>(this);
    _subscribed = false;
    SetShown(true);
}

void DebugViewController::OnDestruction() {
    // The settings live for the whole application; this scene's controller does not.
    if (_subscribed) _gameSettings->OnEnableDebugMode().Remove<&DebugViewController::EnableDebugMode>(this);
    _subscribed = false;
}

void DebugViewController::SetShown(bool shown) {
    for (const auto& object : _debugObjectsToEnable)
        if (Engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace Game
