#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "Engine/Tweening/TweenRecord.h"

namespace Engine {

// Storage for tween records. Records never move (a deque grows without relocating), so a callback
// that creates tweens cannot invalidate the record that is running it. Released slots are reused
// only after RecycleReleased, once the manager has dropped every list entry that named them.
class TweenPool {
public:
    std::uint32_t Acquire();
    void Release(std::uint32_t index);
    void RecycleReleased();

    TweenRecord& operator[](std::uint32_t index) { return _records[index]; }
    const TweenRecord& operator[](std::uint32_t index) const { return _records[index]; }
    // The live record with that index and generation, or null.
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation);
    std::uint32_t Size() const { return static_cast<std::uint32_t>(_records.size()); }
    int LiveCount() const { return _live; }

private:
    std::deque<TweenRecord> _records;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _released;
    int _live = 0;
};

}  // namespace Engine
