#pragma once

namespace Engine {
class Transform;
}

namespace Game {

class Bullet;

// What a returning ball flies back to and is handed to.
class IReturningPoint {
public:
    virtual ~IReturningPoint() = default;
    virtual Engine::Transform& Transform() = 0;
    // Takes the ball back: parks it and puts its kind back into the queue.
    virtual void TryReturnBullet(Bullet& bullet) = 0;
};

}  // namespace Game
