#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickType.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class IJoystick;

// Finds the on-screen joysticks by their type among the widgets it is given.
class JoysticksController : public Engine::Component {
public:
    void AddJoystickWidget(Engine::SceneObject& widget) { _joysticksWidgets.emplace_back(&widget); }

    bool JoystickExist(JoystickType type) const { return Find(type) != nullptr; }
    // The first joystick of that type in list order; null (with a warning) when there is none.
    IJoystick* GetJoystick(JoystickType type) const;

private:
    IJoystick* Find(JoystickType type) const;

    std::vector<Engine::Ref<Engine::SceneObject>> _joysticksWidgets;
};

}  // namespace Game
