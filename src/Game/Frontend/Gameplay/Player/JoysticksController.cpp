/*
 * Looks joysticks up by walking the widget list afresh on each call, so nothing is cached and a
 * widget added later is found too.
 */
#include "Game/Frontend/Gameplay/Player/JoysticksController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Gameplay/Joysticks/IJoystick.h"

namespace Game {

IJoystick* JoysticksController::Find(JoystickType type) const {
    for (const auto& widget : _joysticksWidgets) {
        Engine::SceneObject* object = widget.Get();
        if (!object) continue;
        // A widget with no IJoystick component is passed over like one of another type.
        if (auto* joystick = object->GetComponent<IJoystick>(); joystick && joystick->Type() == type) return joystick;
    }
    return nullptr;
}

IJoystick* JoysticksController::GetJoystick(JoystickType type) const {
    IJoystick* joystick = Find(type);
    if (!joystick) Engine::Log::Warning("[Joystick System] {} joystick does not exist!", JoystickTypeName(type));
    return joystick;
}

}  // namespace Game
