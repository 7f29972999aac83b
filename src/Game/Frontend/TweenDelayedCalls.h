#pragma once

#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/IDelayedCalls.h"

namespace Game {

// The model's delayed calls as the tweening's delayed calls on unscaled time, tied to their owner.
class TweenDelayedCalls : public IDelayedCalls {
public:
    using Interfaces = Engine::Interfaces<IDelayedCalls>;

    DelayedCall CallAfterUnscaled(const Engine::ObjectBase& owner, float seconds,
                                  std::function<void()> callback) override;
};

}  // namespace Game
