#pragma once

#include "Engine/Core/ObjectBase.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Utilities/IUpdateProvider.h"

namespace Game {

// The only place that changes the engine's time scale; the fixed physics step follows it.
class TimeManager : public Engine::ObjectBase, public ITimeManager {
public:
    using Interfaces = Engine::Interfaces<ITimeManager>;
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;

    void Construct(IUpdateProvider& updateProvider);

    Engine::Event<float>& OnChangeTimescale() override { return _onChangeTimescale; }
    void ChangeTimeScaleSmooth(float targetTimeScale, float transitionTime) override;
    void ChangeTimeScaleInstant(float timeScale) override;

    // Moves the time scale one frame's worth toward the target. Nothing runs it every frame, so
    // ChangeTimeScaleSmooth alone has no effect.
    void UpdateTimeScale();

    float TargetTimeScale() const { return _targetTimeScale; }
    float TransitionTime() const { return _transitionTime; }

private:
    void Update(float) {}

    Engine::Event<float> _onChangeTimescale;
    float _targetTimeScale = 1.0f;
    float _transitionTime = 1.0f;
};

}  // namespace Game
