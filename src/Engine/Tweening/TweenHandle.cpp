/*
 * Turns each handle call into a fresh lookup: the serial finds the manager, then index and
 * generation find the record, and a miss at either step makes the call do nothing or answer false
 * or 0. Settings write straight into the record, so they also reach tweens nested in a sequence.
 * Playback controls go through the manager instead, which applies them to top-level tweens only.
 * No record pointer is kept between calls, so a handle may outlive both its tween and its manager.
 */
#include "Engine/Tweening/TweenHandle.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/TweenManager.h"

namespace Engine {

// Manager serials start at 1, so 0 marks a default-constructed handle and needs no registry
// search.
TweenManager* TweenHandle::Manager() const { return _manager ? TweenManager::FromSerial(_manager) : nullptr; }

TweenRecord* TweenHandle::Record() const {
    TweenManager* m = Manager();
    return m ? m->Find(*this) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        // Drops a parameter left by an earlier call, which would otherwise be passed on to the new
        // ease.
        r->hasEaseParameter = false;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float parameter) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        r->easeParameter = parameter;
        r->hasEaseParameter = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Record()) {
        // 0 and -5 both become 1, while 3 stays 3.
        r->loops = loops == INFINITE_LOOPS ? INFINITE_LOOPS : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* r = Record()) r->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (TweenRecord* r = Record()) r->unscaled = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = Record()) r->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const ObjectBase& target) {
    if (TweenRecord* r = Record()) {
        r->targetKey = &target;
        // A life token that is already set is kept: a new target changes the key that finds the
        // tween, not the object its life depends on.
        if (!r->hasLife) {
            r->life = target.LifeToken();
            r->hasLife = true;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Transform& target) { return SetTarget(target.Object()); }

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (TweenRecord* r = Record()) r->onStepComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Record()) r->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::Pause() {
    if (TweenManager* m = Manager()) m->SetPlaying(*this, false);
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (TweenManager* m = Manager()) m->SetPlaying(*this, true);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenManager* m = Manager()) m->Kill(*this, complete);
}

void TweenHandle::Complete() {
    if (TweenManager* m = Manager()) m->Complete(*this);
}

void TweenHandle::Restart(bool includeDelay) {
    if (TweenManager* m = Manager()) m->Restart(*this, includeDelay);
}

void TweenHandle::PlayBackwards() {
    if (TweenManager* m = Manager()) m->SetBackwards(*this, true);
}

void TweenHandle::PlayForward() {
    if (TweenManager* m = Manager()) m->SetBackwards(*this, false);
}

bool TweenHandle::IsAlive() const { return Record() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Record();
    return r && r->playing && !r->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* r = Record();
    return r && r->complete;
}

bool TweenHandle::IsBackwards() const {
    const TweenRecord* r = Record();
    return r && r->backwards;
}

float TweenHandle::Duration() const {
    const TweenRecord* r = Record();
    return r ? r->duration : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* r = Record();
    if (!r) return 0;
    // loopIndex counts from 0 and stays on the last cycle at the end: three loops finish at index
    // 2, reported as 3.
    return r->complete ? r->loopIndex + 1 : r->loopIndex;
}

}  // namespace Engine
