#pragma once

#include <functional>

#include "Engine/Tweening/TweenHandle.h"

namespace Engine {

// A tween made of other tweens laid out on one timeline. Build it in the frame it was created: once it
// has started playing, additions are refused (and logged). Tweens added to it leave the manager's own
// list and play only through the sequence; killing the sequence kills them.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const TweenHandle& handle) : TweenHandle(handle) {}

    // Starts at the current end of the timeline.
    SequenceHandle& Append(const TweenHandle& tween);
    // Starts together with the previously appended or joined tween.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float atTime, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float atTime, std::function<void()> callback);

    // The settings of TweenHandle, returning the sequence. The ease applies to the whole timeline.
    SequenceHandle& SetEase(Ease ease) { return Same(TweenHandle::SetEase(ease)); }
    SequenceHandle& SetEase(Ease ease, float parameter) { return Same(TweenHandle::SetEase(ease, parameter)); }
    SequenceHandle& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Same(TweenHandle::SetLoops(loops, type));
    }
    SequenceHandle& SetDelay(float seconds) { return Same(TweenHandle::SetDelay(seconds)); }
    SequenceHandle& SetUpdate(bool unscaledTime) { return Same(TweenHandle::SetUpdate(unscaledTime)); }
    SequenceHandle& SetAutoKill(bool autoKill) { return Same(TweenHandle::SetAutoKill(autoKill)); }
    SequenceHandle& SetTarget(const ObjectBase& target) { return Same(TweenHandle::SetTarget(target)); }
    SequenceHandle& SetTarget(const Transform& target) { return Same(TweenHandle::SetTarget(target)); }
    SequenceHandle& OnComplete(std::function<void()> cb) { return Same(TweenHandle::OnComplete(std::move(cb))); }
    SequenceHandle& OnStepComplete(std::function<void()> cb) {
        return Same(TweenHandle::OnStepComplete(std::move(cb)));
    }
    SequenceHandle& OnUpdate(std::function<void()> cb) { return Same(TweenHandle::OnUpdate(std::move(cb))); }
    SequenceHandle& Pause() { return Same(TweenHandle::Pause()); }
    SequenceHandle& Play() { return Same(TweenHandle::Play()); }

private:
    SequenceHandle& Same(TweenHandle&) { return *this; }
};

}  // namespace Engine
