/*
 * Owns the tween records and decides when they are stepped, killed and freed. Update steps the
 * top-level records and marks those the player gives up, and explicit kills use the same marking.
 * A marked record keeps its slot until the outermost BusyScope closes, because a callback can
 * re-enter the manager while a record is in use. The order is mark, release, compact, recycle: a
 * slot is reused only after the active list has dropped its index. The sequence functions build
 * timelines out of records that have not been stepped yet.
 */
#include "Engine/Tweening/TweenManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Engine {
namespace {

// A function-local static is built on first use, so a manager created during static initialisation
// still finds a valid list.
std::vector<TweenManager*>& Registry() {
    static std::vector<TweenManager*> managers;
    return managers;
}
std::uint32_t g_nextSerial = 1;

}  // namespace

// Members initialise in declaration order, so _pool exists before it is handed to _player.
TweenManager::TweenManager() : _serial(g_nextSerial++), _player(_pool) { Registry().push_back(this); }

TweenManager::~TweenManager() {
    auto& managers = Registry();
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
}

TweenManager* TweenManager::FromSerial(std::uint32_t serial) {
    // Serials come from a running counter, so a handle to a destroyed manager finds nothing here,
    // even if a newer manager has the same address.
    for (TweenManager* m : Registry())
        if (m->_serial == serial) return m;
    return nullptr;
}

// ---- records ----

TweenHandle TweenManager::Create(TweenRecord::Kind kind) {
    const std::uint32_t index = _pool.Acquire();
    TweenRecord& r = _pool[index];
    r.kind = kind;
    if (kind == TweenRecord::Kind::Sequence) r.ease = DEFAULT_SEQUENCE_EASE;
    // This may run while Update or KillByKey walks the list. Both go by index up to a count taken
    // beforehand, so growth does not disturb them.
    _active.push_back(index);
    return TweenHandle(_serial, index, r.generation);
}

TweenRecord* TweenManager::Find(const TweenHandle& handle) {
    if (handle._manager != _serial) return nullptr;
    TweenRecord* r = _pool.Find(handle._index, handle._generation);
    // A killed record stays in its slot until release; filtering it here makes its handles dead at
    // once.
    return (r && !r->killed) ? r : nullptr;
}

TweenRecord* TweenManager::FindTopLevel(const TweenHandle& handle) {
    TweenRecord* r = Find(handle);
    return (r && r->parent == TweenRecord::NONE) ? r : nullptr;
}

// Only marks; the record is freed when the outermost BusyScope closes, so callers always hold one.
void TweenManager::MarkKilled(std::uint32_t index) {
    TweenRecord& r = _pool[index];
    // Keeps an index from being queued, and later released, twice, as when a callback kills its
    // own tween and Update then marks it too.
    if (!r.inUse || r.killed) return;
    r.killed = true;
    _killed.push_back(index);
    // Children die with their sequence, down through nested sequences, since a child's handle
    // cannot kill it on its own.
    for (const auto& item : r.items)
        if (item.child != TweenRecord::NONE) MarkKilled(item.child);
}

void TweenManager::ReleaseKilled() {
    // Freeing may run destructors of captured state; nothing here calls back into the manager.
    // Swapped with a kept buffer, so both keep their capacity between frames.
    _releasing.clear();
    _releasing.swap(_killed);
    for (std::uint32_t index : _releasing) _pool.Release(index);
    _releasing.clear();
}

void TweenManager::CompactActive() {
    // This also removes records that have joined a sequence, which are driven by their parent from
    // then on.
    _active.erase(std::remove_if(_active.begin(), _active.end(),
                                 [this](std::uint32_t i) { return !IsTopLevel(_pool[i]); }),
                  _active.end());
    // Only now is no list entry left that names a freed slot, so the slots may be reused.
    _pool.RecycleReleased();
}

// ---- the pass ----

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // A nested pass would step records a second time and compact the list under the outer loop.
    if (_busy > 0) {
        Log::Error("[Tween] Update called from inside a tween callback; ignored");
        return;
    }
    {
        BusyScope busy(*this);
        const size_t count = _active.size();  // tweens created by callbacks wait for the next pass
        for (size_t i = 0; i < count; ++i) {
            const std::uint32_t index = _active[i];
            const TweenRecord& r = _pool[index];
            // A callback earlier in this pass may have killed this record or moved it into a
            // sequence.
            if (!IsTopLevel(r)) continue;
            if (!_player.Step(index, r.unscaled ? unscaledDeltaTime : deltaTime)) MarkKilled(index);
        }
    }
    // Runs after the scope above has closed, because that is when the marked records are released.
    CompactActive();
}

// ---- kills ----

void TweenManager::KillIndex(std::uint32_t index, bool complete) {
    BusyScope busy(*this);
    // Completing comes first so that the callbacks still see a live tween. The result is ignored
    // because the record dies either way.
    if (complete) _player.Complete(index);
    MarkKilled(index);
}

void TweenManager::Kill(const TweenHandle& handle, bool complete) {
    if (!FindTopLevel(handle)) return;
    KillIndex(handle._index, complete);
}

int TweenManager::KillByKey(const ObjectBase* key, bool complete) {
    // Held across the loop so that the scopes inside KillIndex do not free records between two
    // kills.
    BusyScope busy(*this);
    int killed = 0;
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _active[i];
        const TweenRecord& r = _pool[index];
        // A null key matches every top-level tween, which is what KillAll relies on. The state is
        // read anew each time because a completion callback may have killed later entries.
        if (!IsTopLevel(r) || (key && r.targetKey != key)) continue;
        KillIndex(index, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillByTarget(const ObjectBase& target, bool complete) { return KillByKey(&target, complete); }

int TweenManager::KillByTarget(const Transform& target, bool complete) {
    return KillByKey(&target.Object(), complete);
}

int TweenManager::KillAll(bool complete) { return KillByKey(nullptr, complete); }

int TweenManager::CountByTarget(const ObjectBase& target) const {
    return static_cast<int>(std::count_if(_active.begin(), _active.end(), [&](std::uint32_t i) {
        return IsTopLevel(_pool[i]) && _pool[i].targetKey == &target;
    }));
}

int TweenManager::AliveCount() const {
    return static_cast<int>(
        std::count_if(_active.begin(), _active.end(), [&](std::uint32_t i) { return IsTopLevel(_pool[i]); }));
}

// ---- controls ----

void TweenManager::Complete(const TweenHandle& handle) {
    if (!FindTopLevel(handle)) return;
    BusyScope busy(*this);
    // True means the tween is kept: auto-kill is off, or a callback restarted it.
    if (!_player.Complete(handle._index)) MarkKilled(handle._index);
}

void TweenManager::Restart(const TweenHandle& handle, bool includeDelay) {
    if (!FindTopLevel(handle)) return;
    BusyScope busy(*this);
    _player.Restart(handle._index, includeDelay);
}

void TweenManager::SetPlaying(const TweenHandle& handle, bool playing) {
    TweenRecord* r = FindTopLevel(handle);
    if (!r) return;
    // Play cannot wake a completed tween; Restart and SetBackwards clear the flag first.
    r->playing = playing && !r->complete;
}

void TweenManager::SetBackwards(const TweenHandle& handle, bool backwards) {
    TweenRecord* r = FindTopLevel(handle);
    if (!r) return;
    if (backwards) {
        // Step skips completed records, so the flag has to go before a finished tween can run back
        // from its end.
        r->complete = false;
        r->backwards = true;
        r->playing = true;
    } else {
        r->backwards = false;
        r->playing = !r->complete;
    }
}

// ---- sequences ----

TweenRecord* TweenManager::EditableSequence(const TweenHandle& sequence, std::uint32_t& index) {
    TweenRecord* s = Find(sequence);
    if (!s || s->kind != TweenRecord::Kind::Sequence) return nullptr;
    // The player loops over the items while callbacks run, so an insertion from one of them would
    // invalidate that loop.
    if (s->stepped) {
        Log::Warning("[Tween] A sequence cannot change once it has started playing");
        return nullptr;
    }
    index = sequence._index;
    return s;
}

bool TweenManager::AddToSequence(const TweenHandle& sequence, const TweenHandle& tween, Placement placement,
                                 float atTime) {
    std::uint32_t seqIndex = 0;
    TweenRecord* s = EditableSequence(sequence, seqIndex);
    TweenRecord* c = FindTopLevel(tween);
    // Asking for a top-level tween gives a child at most one parent.
    if (!s || !c || c == s) return false;
    if (c->stepped) {
        Log::Warning("[Tween] A tween that already played cannot join a sequence");
        return false;
    }
    // A sequence cannot contain one of its own ancestors.
    for (std::uint32_t p = s->parent; p != TweenRecord::NONE; p = _pool[p].parent)
        if (p == tween._index) return false;
    // Must come before TotalLength is read, so that the length is that of a single play.
    if (c->loops < 0) {
        Log::Warning("[Tween] Infinite loops inside a sequence play once");
        c->loops = 1;
    }
    TweenRecord::SequenceItem item;
    item.child = tween._index;
    // Measured once, here, so the child's delay and loops need to be set before it is added.
    item.length = c->TotalLength();
    switch (placement) {
        case Placement::Append: item.start = s->duration; break;
        // Append 2 seconds to an empty sequence, then join 3: both start at 0, the duration
        // becomes 3, and the next append starts at 3.
        case Placement::Join: item.start = s->lastAppendStart; break;
        case Placement::Insert: item.start = std::max(0.0f, atTime); break;
    }
    c->parent = seqIndex;
    // Insert updates this as well, so a Join after an Insert starts together with the inserted
    // tween.
    s->lastAppendStart = item.start;
    s->duration = std::max(s->duration, item.start + item.length);
    // Keep the timeline ordered by start time: a later tween of a property overrides an earlier one.
    auto at = std::upper_bound(s->items.begin(), s->items.end(), item.start,
                               [](float t, const TweenRecord::SequenceItem& i) { return t < i.start; });
    s->items.insert(at, std::move(item));
    return true;
}

bool TweenManager::AddCallback(const TweenHandle& sequence, std::function<void()> callback, bool append,
                               float atTime) {
    std::uint32_t seqIndex = 0;
    TweenRecord* s = EditableSequence(sequence, seqIndex);
    if (!s || !callback) return false;
    TweenRecord::SequenceItem item;
    // lastAppendStart is left alone, so a Join after a callback still pairs with the previous
    // tween or interval.
    item.start = append ? s->duration : std::max(0.0f, atTime);
    item.callback = std::move(callback);
    // A callback beyond the end stretches the sequence: duration 2 with a callback at 5 becomes 5.
    s->duration = std::max(s->duration, item.start);
    // upper_bound places the item after those with an equal start, so callbacks at the same time
    // keep the order they were added in.
    auto at = std::upper_bound(s->items.begin(), s->items.end(), item.start,
                               [](float t, const TweenRecord::SequenceItem& i) { return t < i.start; });
    s->items.insert(at, std::move(item));
    return true;
}

bool TweenManager::AddInterval(const TweenHandle& sequence, float seconds) {
    std::uint32_t seqIndex = 0;
    TweenRecord* s = EditableSequence(sequence, seqIndex);
    if (!s) return false;
    // Lets a Join start with the interval: at duration 2, adding 1 second puts a Join at 2 and an
    // Append at 3.
    s->lastAppendStart = s->duration;
    s->duration += std::max(0.0f, seconds);
    return true;
}

}  // namespace Engine
