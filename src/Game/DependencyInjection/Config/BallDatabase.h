/*
 * Owns the ball descriptors in the order they were added and lends out plain pointers to them.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDatabase.h"
#include "Game/Global/BallDescriptor.h"

namespace Game {

// Every ball kind; the first is the default ball the run starts with.
class BallDatabase : public IBallDatabase {
public:
    using Interfaces = Engine::Interfaces<IBallDatabase>;

    const IBallDescriptor* DefaultBall() const override { return _balls.empty() ? nullptr : _balls.front().get(); }

    // Each descriptor has its own heap allocation, so pointers handed out earlier stay valid when
    // the vector grows.
    void Add(std::unique_ptr<BallDescriptor> ball) { _balls.push_back(std::move(ball)); }
    // With duplicate ids the ball added first wins; an unknown id gives null.
    BallDescriptor* FindById(std::string_view id) const {
        for (const auto& ball : _balls)
            if (ball->ID() == id) return ball.get();
        return nullptr;
    }
    const std::vector<std::unique_ptr<BallDescriptor>>& Balls() const { return _balls; }

private:
    std::vector<std::unique_ptr<BallDescriptor>> _balls;
};

}  // namespace Game
