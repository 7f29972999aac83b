#include "Game/Backend/Gameplay/Player/BallsData.h"

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDescriptor.h"

namespace Game {

void BallsData::AddBalls(const IBallDescriptor& ballDescriptor) {
    const IBallDescriptor* ball = &ballDescriptor;
    for (auto it = _ballsToReplace.begin(); it != _ballsToReplace.end(); ++it) {
        if (it->first->ID() != ball->ID()) continue;
        ball = it->second;
        _ballsToReplace.erase(it);
        break;
    }
    _balls.push_back(ball);
}

const IBallDescriptor* BallsData::GetBall() {
    if (_balls.empty()) {
        Engine::Log::Error("[Balls] GetBall on an empty queue");
        return nullptr;
    }
    const IBallDescriptor* ball = _balls.front();
    _balls.pop_front();
    return ball;
}

void BallsData::RequestReplaceBall(const IBallDescriptor& oldBall, const IBallDescriptor& newBall) {
    _ballsToReplace.emplace_back(&oldBall, &newBall);
}

}  // namespace Game
