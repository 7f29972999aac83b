#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/LoopType.h"

namespace Engine {

class Transform;

// The state of one tween, sequence or delayed call, kept in the manager's pool and reused after the
// tween dies. Game code never touches it; it goes through TweenHandle.
struct TweenRecord {
    static constexpr std::uint32_t NONE = UINT32_MAX;

    enum class Kind : std::uint8_t { Tweener, Sequence, Timer };
    // What a tweener writes to.
    enum class Property : std::uint8_t {
        None,
        Position,
        LocalPosition,
        LocalScale,
        ScaleX,
        ScaleY,
        ScaleZ,
        Rotation,          // world rotation, quaternion interpolation
        LocalRotation,     // local rotation, quaternion interpolation
        EulerAngles,       // world Euler angles, interpolated as numbers (turns past 360 degrees)
        LocalEulerAngles,  // local Euler angles, interpolated as numbers
        Custom,            // through getter and setter
    };
    // How eased progress becomes a value.
    enum class Shape : std::uint8_t { Line, Slerp, LookAt, Jump, Punch };

    // One entry of a sequence's timeline: a nested tween, or a callback when child is NONE.
    struct SequenceItem {
        float start = 0.0f;
        float length = 0.0f;
        std::uint32_t child = NONE;
        std::function<void()> callback;
    };

    // Pool bookkeeping.
    std::uint32_t generation = 0;
    bool inUse = false;
    bool killed = false;
    std::uint32_t parent = NONE;  // the owning sequence of a nested tween

    Kind kind = Kind::Tweener;

    // Target: identity for kill-by-target, and a life token so a destroyed target stops the tween.
    const ObjectBase* targetKey = nullptr;
    std::weak_ptr<char> life;
    bool hasLife = false;
    Transform* transform = nullptr;

    // Values. Vector3 values use xyz, floats x, quaternions (x, y, z, w), colours (r, g, b, a).
    Property property = Property::None;
    Shape shape = Shape::Line;
    Vector4 goal{0.0f};   // as asked: end value, look-at point, jump end or punch strength
    Vector4 start{0.0f};  // captured when the tween first plays
    Vector4 end{0.0f};    // derived from goal at the same moment
    Vector3 up{0.0f, 1.0f, 0.0f};
    float strength = 0.0f;  // jump height or punch elasticity
    int count = 1;          // number of jumps or punch vibrato
    std::function<Vector4()> getter;
    std::function<void(const Vector4&)> setter;

    // Timing. `position` is the time inside the current cycle, `loopIndex` the cycle.
    float duration = 0.0f;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float position = 0.0f;
    int loops = 1;
    int loopIndex = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = DEFAULT_EASE;
    float easeParameter = 0.0f;
    bool hasEaseParameter = false;
    bool unscaled = false;
    bool autoKill = true;
    bool playing = true;
    bool backwards = false;
    bool started = false;  // start values captured
    bool stepped = false;  // has been advanced at least once
    bool complete = false;

    // Sequence timeline.
    std::vector<SequenceItem> items;
    float lastAppendStart = 0.0f;
    float sequenceTime = -1.0f;  // last applied time inside the cycle; below 0 means "before the start"

    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    std::function<void()> onUpdate;

    bool TargetDestroyed() const { return hasLife && life.expired(); }
    // A full cycle count of the nested timeline (infinite loops count once inside a sequence).
    float TotalLength() const { return delay + duration * static_cast<float>(loops < 1 ? 1 : loops); }

    // Back to a blank record; keeps the generation (the pool bumps it) and the timeline's capacity.
    void Reset() {
        auto keptItems = std::move(items);
        keptItems.clear();
        const std::uint32_t keptGeneration = generation;
        *this = TweenRecord{};
        generation = keptGeneration;
        items = std::move(keptItems);
    }
};

}  // namespace Engine
