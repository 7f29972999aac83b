#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Game/Backend/Gameplay/Configs/Input/InputConfig.h"

namespace Engine {
class IPhysicsQueries;
class SceneObject;
}  // namespace Engine

namespace Game {

// The predicted path of a shot as a row of dots along the view's forward from its position: up to
// the first thing the ray meets, then, unless that is an enemy, one mirror bounce. Two raycasts a
// frame at most; the dots are made once and only moved and shown afterwards.
class ShootingTrajectoryView : public Engine::Component {
public:
    // Below this the spacing is taken as a mistake and repaired to the default.
    static constexpr float MIN_SPACING = 0.01f;
    static constexpr float REPAIRED_SPACING = 0.5f;
    // No dot sits on the muzzle.
    static constexpr float MUZZLE_CLEARANCE = 0.5f;

    ShootingTrajectoryView(Engine::ObjectTemplate dotTemplate, const TrajectoryConfig& data, std::uint32_t layerMask,
                           const Engine::IPhysicsQueries& physics);

    // Places the dots for the view's current pose; runs every frame, paused or not.
    void DrawTrajectory();

    // The dots shown now, in path order.
    int ShownDots() const { return _shown; }
    const std::vector<Engine::SceneObject*>& Dots() const { return _dotsPool; }
    float DotSpacing() const { return _dotSpacing; }

protected:
    void OnFirstFrame() override;
    void EveryFrame() override { DrawTrajectory(); }

private:
    int PlaceDots(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Vector3& direction, int k);

    Engine::ObjectTemplate _dotTemplate;
    int _maxDots;
    float _dotSpacing;
    float _maxDistance;
    float _bounceDistance;
    std::uint32_t _trajectoryLayerMask;
    std::vector<Engine::SceneObject*> _dotsPool;
    const Engine::IPhysicsQueries* _physics;
    int _enemyLayer = -1;
    int _shown = 0;
};

}  // namespace Game
