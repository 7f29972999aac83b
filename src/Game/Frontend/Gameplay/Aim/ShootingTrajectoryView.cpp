#include "Game/Frontend/Gameplay/Aim/ShootingTrajectoryView.h"

#include <cmath>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/IPhysicsQueries.h"

namespace Game {
namespace {

// Starts the first ray just ahead of the muzzle and the bounce ray just off the wall, so neither
// meets the surface it leaves.
constexpr float MUZZLE_OFFSET = 0.1f;
constexpr float BOUNCE_OFFSET = 0.01f;

}  // namespace

ShootingTrajectoryView::ShootingTrajectoryView(Engine::ObjectTemplate dotTemplate, const TrajectoryConfig& data,
                                               std::uint32_t layerMask, const Engine::IPhysicsQueries& physics)
    : _dotTemplate(std::move(dotTemplate)),
      _maxDots(data.maxDots),
      _dotSpacing(data.dotSpacing),
      _maxDistance(data.maxDistance),
      _bounceDistance(data.bounceDistance),
      _trajectoryLayerMask(layerMask),
      _physics(&physics) {}

void ShootingTrajectoryView::OnFirstFrame() {
    _enemyLayer = Engine::Layers::NameToLayer("Enemy");
    _dotsPool.reserve(static_cast<size_t>(_maxDots > 0 ? _maxDots : 0));
    for (int i = 0; i < _maxDots; ++i) {
        Engine::SceneObject& dot = Object().GetScene().Instantiate(_dotTemplate, &GetTransform());
        // Lying flat on the floor.
        dot.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        dot.SetActive(false);
        _dotsPool.push_back(&dot);
    }
}

void ShootingTrajectoryView::DrawTrajectory() {
    const Engine::Vector3 dir = GetTransform().Forward();
    const Engine::Vector3 start = GetTransform().Position();
    int k = 0;
    const auto hit = _physics->Raycast(start + dir * MUZZLE_OFFSET, dir, _maxDistance, _trajectoryLayerMask,
                                       Engine::QueryTriggers::Ignore);
    if (!hit) {
        k = PlaceDots(start, start + dir * _maxDistance, dir, k);
    } else if (hit->object && hit->object->Layer() == _enemyLayer) {
        // No bounce is shown off enemies: the ball hurts them and its path after that is a guess.
        k = PlaceDots(start, hit->point, dir, k);
    } else {
        k = PlaceDots(start, hit->point, dir, k);
        const Engine::Vector3 n = hit->normal;
        const Engine::Vector3 r = Engine::Reflect(dir, n);
        if (k < _maxDots) {
            const Engine::Vector3 o = hit->point + n * BOUNCE_OFFSET;
            const auto bounce = _physics->Raycast(o, r, _bounceDistance, _trajectoryLayerMask, Engine::QueryTriggers::Ignore);
            k = PlaceDots(o, bounce ? bounce->point : o + r * _bounceDistance, r, k);
        }
    }
    // Only dots that change state are switched, so a steady preview costs no activation work.
    for (int i = k; i < _shown; ++i) _dotsPool[static_cast<size_t>(i)]->SetActive(false);
    _shown = k;
}

int ShootingTrajectoryView::PlaceDots(const Engine::Vector3& from, const Engine::Vector3& to,
                                      const Engine::Vector3& direction, int k) {
    const float count = std::floor(glm::length(to - from) / _dotSpacing);
    // A bad spacing still decides this segment's count; later segments use the repaired one.
    if (_dotSpacing <= MIN_SPACING) _dotSpacing = REPAIRED_SPACING;
    if (!std::isfinite(count) || count < 1.0f) return k;
    const Engine::Vector3 self = GetTransform().Position();
    const int maxDots = static_cast<int>(_dotsPool.size());
    // More than one dot past the pool can never be placed (only the first may be skipped).
    const int steps = count > static_cast<float>(maxDots + 1) ? maxDots + 1 : static_cast<int>(count);
    for (int i = 0; i < steps && k < maxDots; ++i) {
        const Engine::Vector3 p = from + direction * (_dotSpacing * static_cast<float>(i));
        if (i == 0 && glm::distance(p, self) < MUZZLE_CLEARANCE) continue;
        Engine::SceneObject* dot = _dotsPool[static_cast<size_t>(k)];
        dot->GetTransform().SetPosition(p);
        dot->SetActive(true);
        ++k;
    }
    return k;
}

}  // namespace Game
