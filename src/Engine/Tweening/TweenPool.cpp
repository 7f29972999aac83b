/*
 * Hands out record slots by index and takes them back in two steps: Release blanks a slot and
 * parks it in `_released`, and RecycleReleased moves it to `_free`, which Acquire drains before
 * growing the deque.
 */
#include "Engine/Tweening/TweenPool.h"

namespace Engine {

std::uint32_t TweenPool::Acquire() {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
    }
    TweenRecord& r = _records[index];
    r.inUse = true;
    ++_live;
    return index;
}

void TweenPool::Release(std::uint32_t index) {
    TweenRecord& r = _records[index];
    // A second release must stop here, or the slot would be queued twice and later given to two
    // tweens.
    if (!r.inUse) return;
    r.Reset();
    ++r.generation;  // every handle to the old tween now reads dead
    --_live;
    _released.push_back(index);
}

void TweenPool::RecycleReleased() {
    _free.insert(_free.end(), _released.begin(), _released.end());
    _released.clear();
}

TweenRecord* TweenPool::Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= _records.size()) return nullptr;
    TweenRecord& r = _records[index];
    if (!r.inUse || r.generation != generation) return nullptr;
    return &r;
}

}  // namespace Engine
