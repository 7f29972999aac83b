#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Game {

class GhostBullet;

// On a ghost ball's child trigger: every enemy collider that enters it is one hit of the ball.
class GhostBulletTrigger : public Engine::Component {
public:
    explicit GhostBulletTrigger(GhostBullet& ghostBullet);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<GhostBullet> _ghostBullet;
};

}  // namespace Game
