#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/ObjectBase.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/IDelayedCalls.h"

namespace GameTest {

// Delayed calls on a clock the test moves by hand, whatever the engine's clock or time scale say.
// A call whose owner is gone is dropped, as the game's calls are.
class FakeDelayedCalls : public Game::IDelayedCalls {
public:
    using Interfaces = Engine::Interfaces<Game::IDelayedCalls>;

    struct Call {
        float seconds;
        float waited = 0.0f;
        std::weak_ptr<char> owner;
        std::function<void()> callback;
        bool done = false;  // ran, cancelled or dropped
    };

    Game::DelayedCall CallAfterUnscaled(const Engine::ObjectBase& owner, float seconds,
                                        std::function<void()> callback) override {
        calls.push_back({seconds, 0.0f, owner.LifeToken(), std::move(callback)});
        const size_t index = calls.size() - 1;
        return Game::DelayedCall([this, index] { calls[index].done = true; });
    }

    // Real time passes; due calls run in the order they were made. By index: a call may add calls.
    void Advance(float seconds) {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].done) continue;
            calls[i].waited += seconds;
            if (calls[i].waited + 1e-6f < calls[i].seconds) continue;
            calls[i].done = true;
            if (calls[i].owner.expired()) continue;
            auto callback = std::move(calls[i].callback);
            callback();
        }
    }

    std::vector<Call> calls;
};

}  // namespace GameTest
