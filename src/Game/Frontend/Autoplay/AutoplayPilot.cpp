#include "Game/Frontend/Autoplay/AutoplayPilot.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/Projectile.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePool.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"
#include "Game/Frontend/Gameplay/Exp/ExpPickup.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/Player/PlayerController.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// How the pilot reads the field (world units) and moves its fingers (screen shares).
constexpr float SEARCH_RADIUS = 100.0f;
constexpr float THREAT_AHEAD = 6.0f;       // enemies closer than this in front are dodged
constexpr float SHOT_AHEAD = 9.0f;         // shots closer than this that come our way are dodged
constexpr float THREAT_WIDTH = 1.0f;       // how far to the side a threat's danger reaches
constexpr float GEM_REACH = 7.0f;          // gems nearer than this are worth a detour
constexpr float ARRIVED = 0.15f;           // close enough to the spot: stand still
constexpr float AIMED = 0.03f;             // radians: close enough to the target
constexpr float DRAG_GAIN = 0.5f;          // share of the aim error corrected per frame
constexpr float MAX_DRAG_SHARE = 0.08f;    // of the screen width per frame
constexpr float PUSH_UNITS = 260.0f;       // canvas units the move finger leans from the base
constexpr Vector2 MOVE_HOME{0.25f, 0.2f};  // where the move finger lands, as screen shares
constexpr Vector2 DRAG_HOME{0.5f, 0.72f};  // where the aim finger lands in the drag schemes
constexpr float FORWARD_REACH = 14.0f;     // the touch scheme touches this far along the aim

float Angle(Vector3 v) { return std::atan2(v.x, v.z); }

float WrapAngle(float a) {
    while (a > 3.14159265f) a -= 6.2831853f;
    while (a < -3.14159265f) a += 6.2831853f;
    return a;
}

}  // namespace

bool AutoplayPilot::Bind(Engine::Scene& scene, Engine::Input& input, IEnemyTeam& team) {
    Unbind();
    _avatar = scene.FindComponent<PlayerAvatar>();
    _controller = scene.FindComponent<PlayerController>();
    Engine::SceneObject* widgets = scene.Find("PlayerInput");
    Engine::SceneObject* moveArea = scene.Find("PlayerInput/MoveJoystick");
    if (!_avatar || !_controller || !widgets || !moveArea) {
        Unbind();
        return false;
    }
    _input = &input;
    _team = &team;
    _canvas = widgets->GetComponent<Engine::UI::Canvas>();
    _moveArea = moveArea->GetComponent<Engine::UI::UIRect>();
    Engine::SceneObject* aimJoystick = scene.Find("PlayerInput/AimJoystick");
    _aimJoystick = aimJoystick ? aimJoystick->GetComponent<Engine::UI::UIRect>() : nullptr;
    _pickups = scene.FindComponent<ExpPool>(true);
    _projectiles = scene.FindComponent<ProjectilePoolsManager>(true);
    _homeZ = _avatar->GetTransform().Position().z;
    return _canvas && _moveArea;
}

void AutoplayPilot::Unbind() {
    if (_input) {
        Lift(_move);
        Lift(_aim);
    }
    _input = nullptr;
    _team = nullptr;
    _avatar = nullptr;
    _controller = nullptr;
    _pickups = nullptr;
    _projectiles = nullptr;
    _canvas = nullptr;
    _moveArea = nullptr;
    _aimJoystick = nullptr;
}

void AutoplayPilot::LiftFingers() {
    if (!_input) return;
    Lift(_move);
    Lift(_aim);
}

Vector2 AutoplayPilot::ScreenSize() const {
    const auto corners = _canvas->Rect().WorldCorners();
    return Vector2(corners[2] - corners[0]);
}

void AutoplayPilot::Steer() {
    if (!_avatar || !_avatar->Object().ActiveInHierarchy()) return;
    const Vector3 player = _avatar->GetTransform().Position();
    DriveMove(ChooseMove(player));
    Vector3 target;
    const Vector3 desired = ChooseTarget(player, target) ? target - player : Vector3(0.0f, 0.0f, 1.0f);
    DriveAim(player, Vector3(desired.x, 0.0f, desired.z));
}

// The spot across the field with the least danger ahead, pulled toward a nearby gem, then the
// way there.
Vector3 AutoplayPilot::ChooseMove(Vector3 player) const {
    struct Threat {
        float x, weight;
    };
    Threat threats[64];
    int count = 0;
    auto add = [&](float x, float weight) {
        if (count < 64) threats[count++] = {x, weight};
    };
    {
        EnemyQueryBuffers::Lease lease(_team->QueryBuffers());
        _team->FindEnemiesInRadius(player, SEARCH_RADIUS, lease.List());
        for (const auto& enemy : lease.List()) {
            const Vector3 e = enemy->Position();
            const float ahead = e.z - player.z;
            if (ahead > -0.5f && ahead < THREAT_AHEAD) add(e.x, THREAT_AHEAD - ahead);
        }
    }
    if (_projectiles)
        for (ProjectilePool* pool : _projectiles->Pools())
            for (Projectile* shot : pool->Busy()) {
                if (!shot->Fired()) continue;
                const Vector3 at = shot->GetTransform().Position();
                const Vector3 heading = shot->GetTransform().Forward();
                const float ahead = at.z - player.z;
                if (heading.z >= -0.1f || ahead < -0.5f || ahead > SHOT_AHEAD) continue;
                // Where the shot crosses the player's line.
                add(at.x + heading.x * (player.z - at.z) / heading.z, 2.0f * (SHOT_AHEAD - ahead));
            }

    Vector3 gem(0.0f);
    bool haveGem = false;
    if (_pickups) {
        float best = GEM_REACH;
        for (ExpPickup* pickup : _pickups->BusyList()) {
            const Vector3 p = pickup->GetTransform().Position();
            const float d = glm::length(Vector2(p.x - player.x, p.z - player.z));
            if (d < best) best = d, gem = p, haveGem = true;
        }
    }

    float bestX = player.x, bestScore = -1e9f;
    for (float x = -3.2f; x <= 3.21f; x += 0.4f) {
        float score = -0.05f * std::abs(x - player.x) - 0.02f * std::abs(x);
        for (int i = 0; i < count; ++i) {
            const float d = (x - threats[i].x) / THREAT_WIDTH;
            score -= threats[i].weight * std::exp(-0.5f * d * d);
        }
        if (haveGem) score -= 0.15f * std::abs(x - gem.x);
        if (score > bestScore) bestScore = score, bestX = x;
    }
    // Step forward for a gem only while nothing threatens the way.
    const float targetZ = haveGem && count == 0 ? std::max(_homeZ, std::min(gem.z, _homeZ + 4.0f)) : _homeZ;
    const Vector3 way(bestX - player.x, 0.0f, targetZ - player.z);
    const float length = glm::length(way);
    return length < ARRIVED ? Vector3(0.0f) : way / length;
}

// The enemy nearest the player's end of the field, among those still ahead.
bool AutoplayPilot::ChooseTarget(Vector3 player, Vector3& target) const {
    EnemyQueryBuffers::Lease lease(_team->QueryBuffers());
    _team->FindEnemiesInRadius(player, SEARCH_RADIUS, lease.List());
    bool found = false;
    for (const auto& enemy : lease.List()) {
        const Vector3 e = enemy->Position();
        if (e.z < player.z + 0.5f) continue;
        if (!found || e.z < target.z) target = e, found = true;
    }
    return found;
}

void AutoplayPilot::DriveMove(Vector3 direction) {
    if (direction == Vector3(0.0f)) {
        if (_move.down) MoveTo(_move, _move.anchor);
        return;
    }
    const Vector2 screen = ScreenSize();
    if (!_move.down) Press(_move, screen * MOVE_HOME);
    const float push = PUSH_UNITS * _canvas->ScaleFactor();
    MoveTo(_move, _move.anchor + Vector2(direction.x, direction.z) * push);
}

void AutoplayPilot::DriveAim(Vector3 player, Vector3 desired) {
    if (glm::length(desired) < 1e-4f) return;
    desired = glm::normalize(desired);
    switch (_controller->CurrentControlType()) {
        case ControlType::Joystick: {
            if (!_aimJoystick) return;
            const auto c = _aimJoystick->WorldCorners();
            const Vector2 centre = Vector2(c[0] + c[2]) * 0.5f;
            const float radius = 0.5f * (c[2].x - c[0].x);
            if (!_aim.down) Press(_aim, centre);
            MoveTo(_aim, centre + Vector2(desired.x, desired.z) * radius);
            return;
        }
        case ControlType::Touch: {
            Engine::Camera* camera = Engine::Camera::Main();
            if (!camera) return;
            const Vector3 s = camera->WorldToScreenPoint(player + desired * FORWARD_REACH);
            const Vector2 at(s.x, s.y);
            if (!_aim.down) Press(_aim, at);
            else MoveTo(_aim, at);
            return;
        }
        case ControlType::Drag:
            return DriveDrag(desired, false);
        case ControlType::DragCrosshair:
            // Drags move the crosshair on and on while the finger rests, so lift once aimed.
            return DriveDrag(desired, true);
    }
}

// A drag sideways turns the aim: a push of `share` of half the screen width turns it by about
// share × drag sensitivity radians, so the finger moves a part of the error each frame.
void AutoplayPilot::DriveDrag(Vector3 desired, bool liftWhenAimed) {
    const Vector3 aim = _avatar->AimDirection();
    const float error = WrapAngle(Angle(desired) - Angle(aim));
    const Vector2 screen = ScreenSize();
    if (std::abs(error) < AIMED) {
        if (liftWhenAimed) Lift(_aim);
        return;
    }
    const float sensitivity = std::max(_controller->DragSensitivity(), 1e-3f);
    const float share = std::clamp(DRAG_GAIN * error / sensitivity * 0.5f, -MAX_DRAG_SHARE, MAX_DRAG_SHARE);
    if (!_aim.down) return Press(_aim, screen * DRAG_HOME);
    Vector2 next = _aim.at + Vector2(share * screen.x, 0.0f);
    if (next.x < 0.1f * screen.x || next.x > 0.9f * screen.x) return Lift(_aim);  // start again from the middle
    MoveTo(_aim, next);
}

void AutoplayPilot::Press(Finger& finger, Vector2 at) {
    finger.down = true;
    finger.at = finger.anchor = at;
    _input->InjectPointerDown(finger.id, at);
}

void AutoplayPilot::MoveTo(Finger& finger, Vector2 at) {
    if (!finger.down || at == finger.at) return;
    finger.at = at;
    _input->InjectPointerMove(finger.id, at);
}

void AutoplayPilot::Lift(Finger& finger) {
    if (!finger.down) return;
    finger.down = false;
    _input->InjectPointerUp(finger.id, finger.at);
}

}  // namespace Game
