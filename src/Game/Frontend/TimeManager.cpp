/*
 * Sets the engine's time scale and scales the fixed step with it: at 0.5 the step is 0.01 s. An
 * instant change applies at once and raises the event, while a smooth one stores a target and a
 * duration for UpdateTimeScale to work with.
 */
#include "Game/Frontend/TimeManager.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Game {

void TimeManager::Construct(IUpdateProvider& updateProvider) {
    // Never removed; the manager is a life-tracked receiver, so the event skips it once it is gone.
    updateProvider.OnUpdate().Add<&TimeManager::Update>(this);
}

void TimeManager::ChangeTimeScaleSmooth(float targetTimeScale, float transitionTime) {
    _targetTimeScale = targetTimeScale;
    _transitionTime = transitionTime;
}

void TimeManager::ChangeTimeScaleInstant(float timeScale) {
    _targetTimeScale = timeScale;
    Engine::Time::SetTimeScale(timeScale);
    Engine::Time::SetFixedDeltaTime(timeScale * DEFAULT_FIXED_DELTA_TIME);
    _onChangeTimescale.Invoke(timeScale);
}

void TimeManager::UpdateTimeScale() {
    float scale = Engine::Time::TimeScale();
    if (std::abs(scale - _targetTimeScale) <= 0.0001f) return;
    if (_transitionTime == 0.0f) {
        Engine::Log::Error("Transition time cannot be null.");
        Engine::Time::SetTimeScale(_targetTimeScale);
        Engine::Time::SetFixedDeltaTime(_targetTimeScale * DEFAULT_FIXED_DELTA_TIME);
        scale = _targetTimeScale;
        return;
    }
    // The speed is 1.0 of scale per _transitionTime, whatever the distance: with 2 s and a 0.02 s
    // frame the step is 0.01, so going from 1 to 0.5 takes about 1 s. Unscaled time keeps it
    // moving while the scale is 0.
    const float step = Engine::Time::UnscaledDeltaTime() / _transitionTime;
    // A remainder no larger than one step lands exactly on the target, so the scale cannot
    // overshoot and swing around it.
    if (std::abs(_targetTimeScale - scale) > step)
        scale += scale < _targetTimeScale ? step : -step;
    else
        scale = _targetTimeScale;
    Engine::Time::SetTimeScale(scale);
    Engine::Time::SetFixedDeltaTime(scale * DEFAULT_FIXED_DELTA_TIME);
}

}  // namespace Game
