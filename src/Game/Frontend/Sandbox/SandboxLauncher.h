#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Material;
}

namespace Game {

class SandboxBall;
class SandboxBounces;

// Sends balls from the launch point at the player end: one right away and one every second until
// the cap is reached, plus one for each request (button, tap). Balls are made on demand up to the
// cap; once there, a request takes back the ball launched longest ago and sends it again, so the
// scene never holds more than the cap.
class SandboxLauncher : public Engine::Component {
public:
    SandboxLauncher(SandboxBounces* bounces, std::vector<std::shared_ptr<Engine::Material>> palette);

    // Along `direction` (flattened onto the floor).
    SandboxBall& Launch(const Engine::Vector3& direction);
    // Down the lanes, within the launch spread.
    SandboxBall& LaunchRandom();
    // Toward a point on the floor.
    SandboxBall& LaunchToward(const Engine::Vector3& point);

    int BallCount() const { return static_cast<int>(_balls.size()); }
    std::vector<SandboxBall*> Balls() const;
    std::uint64_t LaunchCount() const { return _launches; }

protected:
    void OnEnable() override;

private:
    Engine::Routine AutoLaunch();
    SandboxBall& NextBall();
    SandboxBall& CreateBall();

    Engine::Ref<SandboxBounces> _bounces;
    std::vector<std::shared_ptr<Engine::Material>> _palette;
    std::vector<Engine::Ref<SandboxBall>> _balls;
    std::uint64_t _launches = 0;
};

}  // namespace Game
