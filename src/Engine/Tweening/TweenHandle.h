#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/LoopType.h"

namespace Engine {

class ObjectBase;
class Transform;
class TweenManager;
struct TweenRecord;

// A cheap, copyable reference to one tween (or sequence, or delayed call). It stays safe after the
// tween died: every operation on a dead handle does nothing and every query answers false / 0.
// Settings return the handle so they chain: Tween::Move(t, p, 1).SetEase(Ease::Linear).SetLoops(2).
// Tweens nested in a sequence take settings, but their playback belongs to the sequence: controls
// (Kill, Pause, Restart, ...) on them do nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // The parameter is the overshoot of OutBack or the number of runs of Flash.
    TweenHandle& SetEase(Ease ease, float parameter);
    // `loops` plays in all (INFINITE_LOOPS repeats forever); values below 1 other than -1 mean 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds to wait before the first play (and again after Restart(true)).
    TweenHandle& SetDelay(float seconds);
    // true: runs on unscaled time, unaffected by the time scale (paused menus, real-time delays).
    TweenHandle& SetUpdate(bool unscaledTime);
    // true (default): the tween dies when it completes. false keeps it for Restart / PlayBackwards.
    TweenHandle& SetAutoKill(bool autoKill);
    // The identity used by kill-by-target. When the tween has no target yet (delayed calls,
    // sequences) it also ties its life to this object. A transform and its scene object are one target.
    TweenHandle& SetTarget(const ObjectBase& target);
    TweenHandle& SetTarget(const Transform& target);
    TweenHandle& OnComplete(std::function<void()> callback);
    // After every cycle of a looping tween, and at completion.
    TweenHandle& OnStepComplete(std::function<void()> callback);
    // After every step that changed the value.
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& Pause();
    TweenHandle& Play();

    // Kill with complete = true first jumps to the end and fires OnComplete.
    void Kill(bool complete = false);
    void Complete();
    // Back to the start values and play forward (from the delay again unless told otherwise).
    void Restart(bool includeDelay = true);
    // Play toward the start from where it is; it stops (alive) at the start.
    void PlayBackwards();
    void PlayForward();

    // Not killed yet. Tweens with auto-kill die when they complete.
    bool IsAlive() const;
    bool IsActive() const { return IsAlive(); }
    // Alive, not paused and not finished (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // One cycle, without the delay; for a sequence its whole timeline.
    float Duration() const;
    int CompletedLoops() const;

    bool operator==(const TweenHandle&) const = default;

protected:
    TweenRecord* Record() const;
    TweenManager* Manager() const;

private:
    friend class TweenManager;
    TweenHandle(std::uint32_t manager, std::uint32_t index, std::uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}

    std::uint32_t _manager = 0;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

}  // namespace Engine
