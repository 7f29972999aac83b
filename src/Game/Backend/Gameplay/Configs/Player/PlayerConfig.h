#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Configs/Player/ControlType.h"

namespace Game {

// The avatar: how it moves and turns, where it may go, and how it looks. World units.
struct AvatarConfig {
    float rotationSpeed = 20.0f;
    // Half-angle of the aim cone around straight up the lanes, in degrees.
    float minimalAngle = 80.0f;
    // World x the avatar may not move further left of / right of, world z it may not move back from.
    float leftMargin = -3.4f;
    float rightMargin = 3.4f;
    float downMargin = 0.4f;
    bool showOverHpBar = true;
    // The bone's sideways turn (forward x / 1.25) to the animator's "Direction": linear between
    // points (x, value), x rising; flat outside them.
    std::vector<Engine::Vector2> directionCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // Collider and look.
    float radius = 0.38f;
    float height = 1.3f;
    float mass = 60.0f;
    Engine::Color bodyColor = Engine::Color::FromBytes(255, 176, 59);
    Engine::Color headColor = Engine::Color::FromBytes(255, 224, 178);
    Engine::Color gunColor = Engine::Color::FromBytes(64, 224, 208);
    Engine::Color shieldColor = Engine::Color::FromBytes(111, 182, 255, 90);
    float shieldRadius = 0.85f;
};

// How the controller reads the input widgets.
struct ControlConfig {
    ControlType defaultControlType = ControlType::Drag;
    float dragSensitivity = 0.1f;
};

// The gun: where the muzzle sits on the aiming bone and how fast it fires.
struct GunConfig {
    float bulletSpeed = 12.0f;
    float shootingDelay = 0.15f;
    // Muzzle above the floor and ahead of the bone; its collider parks returning balls.
    float muzzleHeight = 0.5f;
    float muzzleForward = 0.55f;
    float colliderRadius = 0.3f;
};

// Sizes shared by every ball kind (colours are per kind, in balls.json).
struct BallLookConfig {
    // Balls fly at this height, the trajectory's and the muzzle's.
    float radius = 0.15f;
    float trailTime = 0.22f;
    float trailWidth = 0.22f;
    // The ghost ball's child trigger, which hurts enemies as they pass.
    float ghostTriggerRadius = 0.3f;
};

// The aim scheme menu: a small toggle that opens a column of four scheme buttons beside it.
// Reference canvas units (1080 x 1920).
struct ModeMenuConfig {
    // Anchor on the screen and offset of the toggle's centre from it.
    Engine::Vector2 anchor{0.0f, 1.0f};
    Engine::Vector2 position{100.0f, -440.0f};
    float toggleSize = 120.0f;
    Engine::Vector2 optionSize{330.0f, 100.0f};
    float fontSize = 40.0f;
};

// player.json: the avatar, its controls, the gun, the balls' looks and the knock-back.
struct PlayerConfig {
    AvatarConfig avatar;
    ControlConfig control;
    GunConfig gun;
    BallLookConfig balls;
    ModeMenuConfig modeMenu;
    // Seconds after a knock-back before the next one may start (real time).
    float impactDelay = 0.75f;
};

}  // namespace Game
