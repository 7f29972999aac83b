/*
 * Turns drag steps into crosshair movement inside its parent, then into a floor point. Move scales
 * the step, clamps the new local position and stores the projected point, which Value hands out
 * without projecting again. GetPosition projects afresh, so it can differ from Value once the
 * camera or player has moved.
 */
#include "Game/Frontend/Gameplay/Aim/CrossHairView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UIRect.h"
#include "Game/Frontend/Gameplay/Aim/FloorProjection.h"

namespace Game {

CrossHairView::CrossHairView(Engine::UI::UIRect& crossHair, Engine::Camera& camera, Engine::SceneObject& player,
                             const CrossHairConfig& data)
    : _crossHair(&crossHair),
      _camera(&camera),
      _player(&player),
      _senitivity(data.sensitivity),
      screenLimitX(data.screenLimitX),
      screenLimitTopY(data.screenLimitTopY),
      screenLimitBottomY(data.screenLimitBottomY),
      _senitivityY(data.sensitivityY) {}

void CrossHairView::ResetPosition() {
    auto* crossHair = _crossHair.Get();
    if (!crossHair) return;
    Engine::Transform& t = crossHair->GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void CrossHairView::Move(Engine::Vector2 delta) {
    auto* crossHair = _crossHair.Get();
    // A NaN would pass through std::clamp and stay in the local position, spoiling each later
    // move.
    if (!crossHair || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    const Engine::UI::UIRect* parent = crossHair->ParentRect();
    if (!parent) {
        // Its limits come from the parent's size; without one it stays put.
        if (!_reportedNoParent) Engine::Log::Error("[CrossHair] The crosshair's parent has no UI rectangle");
        _reportedNoParent = true;
        return;
    }
    Engine::Transform& t = crossHair->GetTransform();
    Engine::Vector3 local = t.LocalPosition();
    local.x += delta.x * _senitivity;
    // Vertical steps take both factors: with sensitivities 400 and 1.5, a step of 0.1 moves 40
    // units in x and 60 in y.
    local.y += delta.y * _senitivityY * _senitivity;
    const Engine::Vector2 size = parent->Size();
    // A parent 1000 wide with screenLimitX 0.8 allows x from -400 to 400. Limits must not be
    // negative, or std::clamp's low bound could exceed its high one.
    local.x = std::clamp(local.x, -0.5f * size.x * screenLimitX, 0.5f * size.x * screenLimitX);
    local.y = std::clamp(local.y, -0.5f * size.y * screenLimitBottomY, 0.5f * size.y * screenLimitTopY);
    t.SetLocalPosition(local);
    _value = GetPosition();
}

Engine::Vector3 CrossHairView::GetPosition() const {
    const Engine::SceneObject* player = _player.Get();
    const auto* crossHair = _crossHair.Get();
    // With nothing to project, the last stored point stands.
    if (!player || !crossHair) return _value;
    // In a screen-space canvas the crosshair's world position is its screen pixel.
    return FloorProjection::FloorPoint(_camera.Get(), Engine::Vector2(crossHair->GetTransform().Position()),
                                       player->GetTransform());
}

}  // namespace Game
