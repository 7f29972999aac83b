#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class SandboxBounces;

// A sandbox ball: reports each contact to the bounce feedback and holds on to its launch speed.
// Walls and bumpers are elastic, so they never change that speed; a moving block would speed the
// ball up or slow it down like a bat, so after touching a moving body the ball keeps its new
// direction and gets its own speed back. The body's speed limit is the launch speed, so a ball
// wedged between the block and a wall never gains speed.
class SandboxBall : public Engine::Component {
public:
    explicit SandboxBall(SandboxBounces* bounces);

    // Puts the ball at `position` (taking it out of the world and back, so it jumps instead of
    // sweeping there) and sends it along `direction` at `speed`. `serial` orders launches.
    void Launch(const Engine::Vector3& position, const Engine::Vector3& direction, float speed, std::uint64_t serial);

    float TargetSpeed() const { return _speed; }
    Engine::Vector3 Velocity() const;
    // Times the speed was restored after touching a moving body.
    int SpeedCorrections() const { return _corrections; }
    // Orders launches: the ball with the lowest serial has been out longest.
    std::uint64_t LaunchSerial() const { return _serial; }

protected:
    void OnCreate() override;
    void OnContactEnter(const Engine::Contact& contact) override;
    void OnContactExit(const Engine::Contact& contact) override;

private:
    void KeepSpeed();

    Engine::Ref<SandboxBounces> _bounces;
    Engine::Rigidbody* _body = nullptr;
    float _speed = 0.0f;
    int _corrections = 0;
    std::uint64_t _serial = 0;
};

}  // namespace Game
