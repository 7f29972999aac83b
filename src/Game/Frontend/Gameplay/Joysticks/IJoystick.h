#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Events/Event.h"
#include "Game/Frontend/Gameplay/Joysticks/JoystickType.h"

namespace Game {

// An on-screen joystick as the player controller reads it: polled for its value every physics
// step, with events for the tutorial and the views.
class IJoystick {
public:
    virtual ~IJoystick() = default;

    virtual Engine::Event<>& OnPressUp() = 0;
    virtual Engine::Event<>& OnPressDown() = 0;
    virtual Engine::Event<>& OnDragAction() = 0;
    virtual JoystickType Type() const = 0;
    // A finger (or the keyboard) holds the joystick.
    virtual bool IsActive() const = 0;
    virtual Engine::Vector2 Value() const = 0;
};

}  // namespace Game
