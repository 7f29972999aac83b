/*
 * Forwards each building step to the TweenManager, passing this handle, the kind of placement and,
 * where the step needs one, a time. The timeline is not laid out here. When Manager() gives null
 * the step does nothing, yet the same handle is still returned, so a chain of calls carries on.
 */
#include "Engine/Tweening/SequenceHandle.h"

#include "Engine/Tweening/TweenManager.h"

namespace Engine {

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (TweenManager* m = Manager()) m->AddToSequence(*this, tween, TweenManager::Placement::Append);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (TweenManager* m = Manager()) m->AddToSequence(*this, tween, TweenManager::Placement::Join);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& tween) {
    if (TweenManager* m = Manager()) m->AddToSequence(*this, tween, TweenManager::Placement::Insert, atTime);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (TweenManager* m = Manager()) m->AddInterval(*this, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    // The flag true marks an append, so no time is passed; InsertCallback passes false together
    // with its time.
    if (TweenManager* m = Manager()) m->AddCallback(*this, std::move(callback), true);
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, std::function<void()> callback) {
    if (TweenManager* m = Manager()) m->AddCallback(*this, std::move(callback), false, atTime);
    return *this;
}

}  // namespace Engine
