#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Game {

class IBallDescriptor;

// The balls waiting in the gun, in firing order, and the replacements still to happen.
class BallsData {
public:
    bool HasAnyBall() const { return Count() > 0; }
    int Count() const { return static_cast<int>(_balls.size() - _head); }
    // Head first.
    std::span<const IBallDescriptor* const> Balls() const { return {_balls.data() + _head, _balls.size() - _head}; }
    int PendingReplacements() const { return static_cast<int>(_ballsToReplace.size()); }

    // One ball at the tail; a pending replacement for its kind puts the new kind there instead.
    void AddBalls(const IBallDescriptor& ballDescriptor);
    // The ball at the head. Callers check HasAnyBall; an empty queue gives nullptr.
    const IBallDescriptor* GetBall();
    // One request converts one returning ball. Requests for the same kind queue up in request
    // order, so each pick of a replacement perk converts one more ball even before any returned.
    void RequestReplaceBall(const IBallDescriptor& oldBall, const IBallDescriptor& newBall);

private:
    // The queue lives in [_head, end): taking a ball moves the head, and the taken slots are
    // reused once the buffer is full, so balls cycling between the gun and the field allocate
    // nothing (a deque frees and makes a block every few dozen balls).
    std::vector<const IBallDescriptor*> _balls;
    std::size_t _head = 0;
    std::vector<std::pair<const IBallDescriptor*, const IBallDescriptor*>> _ballsToReplace;
};

}  // namespace Game
