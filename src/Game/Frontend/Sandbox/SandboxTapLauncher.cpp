/*
 * Turns pointer presses that reach the world into aimed launches. It subscribes to the current UI
 * system while enabled and remembers that system, so that disabling removes the handler from the
 * same one.
 */
#include "Game/Frontend/Sandbox/SandboxTapLauncher.h"

#include <cmath>

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UISystem.h"
#include "Game/Frontend/Sandbox/SandboxLauncher.h"
#include "Game/Frontend/Sandbox/SandboxLayout.h"

namespace Game {

void SandboxTapLauncher::OnEnable() {
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    if (!ui) return;
    _ui = ui;
    ui->OnWorldPointerDown.Add<&SandboxTapLauncher::OnWorldPointerDown>(this);
}

void SandboxTapLauncher::OnDisable() {
    if (Engine::UI::UISystem* ui = _ui.Get()) ui->OnWorldPointerDown.Remove<&SandboxTapLauncher::OnWorldPointerDown>(this);
    _ui = nullptr;
}

void SandboxTapLauncher::OnWorldPointerDown(const Engine::UI::PointerEventData& eventData) {
    SandboxLauncher* launcher = _launcher.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!launcher || !camera) return;
    // The ray is cut at the height of the balls' centres, not at the floor, so the aim matches the
    // plane they roll in. The result is empty when the ray misses that plane.
    const auto point = camera->ScreenToPlanePoint(eventData.position, SandboxLayout::BALL_Y);
    // Taps off the floor (the sky, the walls' outside) are ignored.
    if (!point || std::abs(point->x) > SandboxLayout::HALF_WIDTH || point->z < SandboxLayout::NEAR_Z ||
        point->z > SandboxLayout::FAR_Z)
        return;
    ++_taps;
    launcher->LaunchToward(*point);
}

}  // namespace Game
