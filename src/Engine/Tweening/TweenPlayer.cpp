/*
 * Works out where a tween stands in time and applies the result. Step and Complete move a
 * top-level record's position and loopIndex, and Evaluate turns these into an eased value. For a
 * sequence that value becomes a time for GoTo, which drives the children through ApplyChild and
 * back into Evaluate. Callbacks may kill the record being played, so killed is read again after
 * calls that can run them. A false result asks the caller to kill the record; nothing is freed
 * here, and records must stay in place during a call.
 */
#include "Engine/Tweening/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Tweening/TweenTrack.h"

namespace Engine {
namespace {

using Kind = TweenRecord::Kind;

float Eased(const TweenRecord& r, float t) {
    return r.hasEaseParameter ? EaseValue(r.ease, t, r.easeParameter) : EaseValue(r.ease, t);
}

// Time progress inside the current cycle, mirrored on the backward cycles of a yoyo.
float CycleProgress(const TweenRecord& r) {
    // A zero duration counts as being at the end, which also avoids the division.
    float t = r.duration > 0.0f ? std::clamp(r.position / r.duration, 0.0f, 1.0f) : 1.0f;
    // With duration 2, position 0.5 and loopIndex 1, t goes from 0.25 to 0.75.
    if (r.loopType == LoopType::Yoyo && r.loopIndex % 2 == 1) t = 1.0f - t;
    return t;
}

bool PlaysForward(const TweenRecord& r, int loopIndex) {
    return r.loopType == LoopType::Restart || loopIndex % 2 == 0;
}

}  // namespace

void TweenPlayer::Invoke(std::function<void()>& slot) {
    if (!slot) return;
    // Run a moved-out copy: the callback may replace its own slot.
    std::function<void()> fn = std::move(slot);
    // A moved-from std::function has an unspecified value. Clearing it lets the test after the
    // call tell whether the callback installed a replacement, which then wins over the old one.
    slot = nullptr;
    fn();
    if (!slot) slot = std::move(fn);
}

void TweenPlayer::Startup(std::uint32_t index) {
    TweenRecord& r = _pool[index];
    if (r.started) return;
    r.started = true;
    // Runs once, after the delay, so the capture happens when play begins and not when the tween
    // is created.
    if (r.kind == Kind::Tweener && !r.TargetDestroyed()) TweenTrack::Capture(r);
}

void TweenPlayer::Evaluate(std::uint32_t index, bool fire) {
    TweenRecord& r = _pool[index];
    if (r.kind == Kind::Timer) return;
    const float eased = Eased(r, CycleProgress(r));
    if (r.kind == Kind::Tweener) {
        if (!r.TargetDestroyed()) TweenTrack::Apply(r, eased);
        return;
    }
    // The ease bends the sequence's own clock: an eased value of 0.25 in a 4 second sequence goes
    // to second 1.
    GoTo(index, eased * r.duration, fire);
}

void TweenPlayer::BeginForwardCycle(std::uint32_t sequence) {
    TweenRecord& r = _pool[sequence];
    // Rewind in reverse order so the earliest tween of a property leaves its start value in place.
    if (r.loopType == LoopType::Restart) GoTo(sequence, 0.0f, false);
    // Item starts are not negative, so -1 lies before them all and a callback at 0 fires again in
    // the new cycle.
    r.sequenceTime = -1.0f;
}

bool TweenPlayer::Step(std::uint32_t index, float dt) {
    TweenRecord& r = _pool[index];
    if (r.killed || r.TargetDestroyed()) return false;
    if (!r.playing || r.complete) return true;
    // An unstarted tween goes on even with dt 0, so without a delay it can capture its start, and
    // an instant one can finish.
    if (dt <= 0.0f && r.started) return true;  // a frozen clock changes nothing
    r.stepped = true;

    if (!r.backwards && r.delayElapsed < r.delay) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay) return true;
        // Only time beyond the delay is played: delay 0.5, elapsed 0.4 and dt 0.2 leave 0.1.
        dt = r.delayElapsed - r.delay;
        r.delayElapsed = r.delay;
    }
    Startup(index);
    const bool isSequence = r.kind == Kind::Sequence;

    bool reachedEnd = false, reachedStart = false;
    if (r.duration <= 0.0f) {
        // Nothing to animate over time: it is at its end (or start) at once, whatever the loops.
        if (r.backwards) {
            reachedStart = true;
        } else {
            reachedEnd = true;
            // The last cycle decides the final value: a yoyo with 2 loops gets index 1 and ends
            // back at its start. Infinite loops give 0.
            r.loopIndex = std::max(0, r.loops - 1);
        }
    } else if (!r.backwards) {
        r.position += dt;
        // One large dt can cross several cycles: duration 1, 3 loops and dt 2.5 from 0 carry 1.5,
        // then 0.5, and stop at index 2, position 0.5, after two onStepComplete calls.
        while (r.position >= r.duration) {
            if (r.loops >= 0 && r.loopIndex >= r.loops - 1) {
                r.position = r.duration;
                reachedEnd = true;
                break;
            }
            const float carry = r.position - r.duration;
            r.position = r.duration;
            if (isSequence) Evaluate(index, true);  // the rest of this cycle's callbacks
            if (r.killed) return false;
            ++r.loopIndex;
            r.position = carry;
            // Not done for a yoyo's backward cycle, where the falling time lets GoTo rewind from
            // where the last cycle ended.
            if (isSequence && PlaysForward(r, r.loopIndex)) BeginForwardCycle(index);
            Invoke(r.onStepComplete);
            if (r.killed) return false;
        }
    } else {
        r.position -= dt;
        while (r.position < 0.0f) {
            if (r.loopIndex == 0) {
                r.position = 0.0f;
                reachedStart = true;
                break;
            }
            // The carry is negative here: duration 2 and position -0.5 enter the previous cycle at
            // 1.5.
            const float carry = r.position;
            r.position = 0.0f;
            if (isSequence) Evaluate(index, false);
            --r.loopIndex;
            r.position = r.duration + carry;
            // A restart cycle is entered at its end: fill it in forward, silently.
            if (isSequence && r.loopType == LoopType::Restart) r.sequenceTime = -1.0f;
        }
    }

    // A sequence's callbacks stay silent while it plays backwards.
    Evaluate(index, !r.backwards);
    if (r.killed) return false;
    Invoke(r.onUpdate);
    if (r.killed) return false;
    if (reachedEnd) return Finish(r);
    if (reachedStart) r.playing = false;
    return true;
}

bool TweenPlayer::Complete(std::uint32_t index) {
    TweenRecord& r = _pool[index];
    if (r.killed || r.TargetDestroyed()) return false;
    if (r.complete) return true;
    r.stepped = true;
    r.delayElapsed = r.delay;
    Startup(index);
    r.backwards = false;
    // Infinite loops have no last cycle, so the current one is completed. Cycles in between are
    // skipped, not played.
    r.loopIndex = r.loops >= 1 ? r.loops - 1 : r.loopIndex;
    r.position = r.duration;
    Evaluate(index, true);
    if (r.killed) return false;
    return Finish(r);
}

bool TweenPlayer::Finish(TweenRecord& r) {
    // Set before the callbacks run, so that a Restart from inside one clears it and the last test
    // keeps the tween alive.
    r.complete = true;
    r.playing = false;
    Invoke(r.onStepComplete);
    if (r.killed) return false;
    Invoke(r.onComplete);
    if (r.killed) return false;
    return !(r.complete && r.autoKill);  // a callback may have restarted it
}

void TweenPlayer::Restart(std::uint32_t index, bool includeDelay) {
    TweenRecord& r = _pool[index];
    if (r.killed) return;
    if (r.started && !r.TargetDestroyed()) {
        if (r.kind == Kind::Sequence) {
            // Needs the old sequenceTime to know which children to rewind, so it must come before
            // the reset to -1 below.
            GoTo(index, 0.0f, false);
        } else {
            // An odd yoyo cycle would mirror position 0 to the end value, so the index is reset
            // before evaluating.
            r.loopIndex = 0;
            r.position = 0.0f;
            Evaluate(index, false);
        }
    }
    r.loopIndex = 0;
    r.position = 0.0f;
    r.sequenceTime = -1.0f;
    r.complete = false;
    r.playing = true;
    r.backwards = false;
    if (includeDelay) r.delayElapsed = 0.0f;
}

void TweenPlayer::GoTo(std::uint32_t sequence, float time, bool fire) {
    TweenRecord& r = _pool[sequence];
    const float previous = r.sequenceTime;
    r.sequenceTime = time;
    if (time >= previous) {
        // Forward: in insertion order, so a later tween of a property wins over an earlier one.
        for (auto& item : r.items) {
            if (item.child == TweenRecord::NONE) {
                // Open on the left and closed on the right: a callback at 1 fires on the move from
                // 0.5 to 1, but not again from 1 to 1.5.
                if (fire && previous < item.start && item.start <= time) Invoke(item.callback);
            } else if (item.start <= time && item.start + item.length >= previous) {
                // Children that ended before the previous time already hold their final value and
                // are skipped.
                ApplyChild(item.child, time - item.start, previous - item.start, fire, true);
            }
            if (r.killed) return;
        }
    } else {
        for (size_t k = r.items.size(); k-- > 0;) {
            auto& item = r.items[k];
            if (item.child == TweenRecord::NONE) continue;
            // Children passed over completely are included; their negative local time is clamped
            // to 0, which puts them back at their start.
            if (item.start <= previous && item.start + item.length >= time)
                ApplyChild(item.child, time - item.start, previous - item.start, false, false);
            if (r.killed) return;
        }
    }
}

void TweenPlayer::ApplyChild(std::uint32_t child, float local, float previousLocal, bool fire, bool forward) {
    TweenRecord& c = _pool[child];
    if (c.killed || c.TargetDestroyed()) return;
    const float length = c.TotalLength();
    // A child that was jumped over lands on its end: length 2, delay 0.5 and local time 5 give
    // 1.5.
    float x = std::clamp(local, 0.0f, length) - c.delay;
    if (x < 0.0f) {
        // During its delay an unstarted child leaves the target alone; a started one is held at
        // its start value.
        if (!c.started) return;
        x = 0.0f;
    }
    if (!c.started) {
        // A child that has not played has nothing to put back.
        if (!forward) return;
        Startup(child);
    }
    c.stepped = true;
    if (c.duration <= 0.0f && !forward && x <= 0.0f) {
        // Rewinding past an instant tween puts its start value back.
        if (c.kind == Kind::Tweener) TweenTrack::Apply(c, Eased(c, 0.0f));
        return;
    }

    const int cycles = std::max(1, c.loops);
    int cycle = cycles - 1;
    float position = c.duration;
    if (c.duration > 0.0f) {
        // The cap keeps the exact end in the last cycle: duration 1, 2 loops and x = 2 give cycle
        // 1 at position 1, not the start of a third.
        cycle = std::min(cycles - 1, static_cast<int>(std::floor(x / c.duration)));
        position = x - static_cast<float>(cycle) * c.duration;
    }
    if (c.kind == Kind::Sequence && cycle != c.loopIndex) {
        // A nested sequence changes cycle: close the old one, then enter the new one cleanly.
        c.position = forward ? c.duration : 0.0f;
        Evaluate(child, fire && forward);
        if (c.killed) return;
        if (forward && PlaysForward(c, cycle)) BeginForwardCycle(child);
        if (!forward && c.loopType == LoopType::Restart) c.sequenceTime = -1.0f;
    }
    c.loopIndex = cycle;
    c.position = position;
    Evaluate(child, fire);
    if (!fire || c.killed) return;
    Invoke(c.onUpdate);
    // Fires on crossing the end: with length 2, moving from 1.5 to 2.5 fires, and from 2.5 to 3
    // does not.
    if (previousLocal < length && local >= length) Invoke(c.onComplete);
}

}  // namespace Engine
