/*
 * Queues balls for firing and swaps a ball for its requested replacement as it enters the queue.
 * Balls already waiting are not converted.
 */
#include "Game/Backend/Gameplay/Player/BallsData.h"

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDescriptor.h"

namespace Game {

void BallsData::AddBalls(const IBallDescriptor& ballDescriptor) {
    const IBallDescriptor* ball = &ballDescriptor;
    for (auto it = _ballsToReplace.begin(); it != _ballsToReplace.end(); ++it) {
        // The oldest request of this kind wins and is used up. The loop stops there, so the new
        // ball is not replaced again by another request, and the erased iterator is not used
        // further.
        if (it->first->ID() != ball->ID()) continue;
        ball = it->second;
        _ballsToReplace.erase(it);
        break;
    }
    // Shifts the waiting balls to the front instead of growing: with 8 slots full and the head at
    // 3, 5 balls move and 3 slots come free.
    if (_head > 0 && _balls.size() == _balls.capacity()) {
        _balls.erase(_balls.begin(), _balls.begin() + static_cast<std::ptrdiff_t>(_head));
        _head = 0;
    }
    _balls.push_back(ball);
}

const IBallDescriptor* BallsData::GetBall() {
    if (!HasAnyBall()) {
        Engine::Log::Error("[Balls] GetBall on an empty queue");
        return nullptr;
    }
    const IBallDescriptor* ball = _balls[_head++];
    if (_head == _balls.size()) {
        // Clearing keeps the capacity for the next balls.
        _balls.clear();
        _head = 0;
    }
    return ball;
}

void BallsData::RequestReplaceBall(const IBallDescriptor& oldBall, const IBallDescriptor& newBall) {
    _ballsToReplace.emplace_back(&oldBall, &newBall);
}

}  // namespace Game
