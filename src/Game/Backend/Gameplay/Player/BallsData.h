#pragma once

#include <deque>
#include <utility>
#include <vector>

namespace Game {

class IBallDescriptor;

// The balls waiting in the gun, in firing order, and the replacements still to happen.
class BallsData {
public:
    bool HasAnyBall() const { return !_balls.empty(); }
    int Count() const { return static_cast<int>(_balls.size()); }
    const std::deque<const IBallDescriptor*>& Balls() const { return _balls; }
    int PendingReplacements() const { return static_cast<int>(_ballsToReplace.size()); }

    // One ball at the tail; a pending replacement for its kind puts the new kind there instead.
    void AddBalls(const IBallDescriptor& ballDescriptor);
    // The ball at the head. Callers check HasAnyBall; an empty queue gives nullptr.
    const IBallDescriptor* GetBall();
    // One request converts one returning ball. Requests for the same kind queue up in request
    // order, so each pick of a replacement perk converts one more ball even before any returned.
    void RequestReplaceBall(const IBallDescriptor& oldBall, const IBallDescriptor& newBall);

private:
    std::deque<const IBallDescriptor*> _balls;
    std::vector<std::pair<const IBallDescriptor*, const IBallDescriptor*>> _ballsToReplace;
};

}  // namespace Game
