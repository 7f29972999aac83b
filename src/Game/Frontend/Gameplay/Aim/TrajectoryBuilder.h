#pragma once

namespace Engine {
class IPhysicsQueries;
class Transform;
}  // namespace Engine

namespace Game {

struct TrajectoryConfig;
class ShootingTrajectoryView;

// Builds the shot preview under the gun's muzzle (it looks along the muzzle's forward and turns
// with it). Its rays stop at the data's layers; dots are small unlit discs.
class TrajectoryBuilder {
public:
    static ShootingTrajectoryView& Build(Engine::Transform& muzzle, const TrajectoryConfig& data,
                                         const Engine::IPhysicsQueries& physics);
};

}  // namespace Game
