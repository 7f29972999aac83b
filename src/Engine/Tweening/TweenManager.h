#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/RuntimeSystem.h"
#include "Engine/Tweening/TweenHandle.h"
#include "Engine/Tweening/TweenPlayer.h"
#include "Engine/Tweening/TweenPool.h"

namespace Engine {

class ObjectBase;
class Transform;

// Runs every tween, sequence and delayed call. As a runtime system it advances in the frame's
// system pass (after the routines), scaled tweens by the frame's scaled time and unscaled ones by
// its unscaled time. Tweens created during a pass start in the next one; tweens created outside a
// pass (components' frame calls, physics callbacks) start in the coming pass of the same frame.
// Game code goes through the Tween facade; tests may call Update by hand.
class TweenManager : public RuntimeSystem {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Frame(Runtime&, float deltaTime, float unscaledDeltaTime) override { Update(deltaTime, unscaledDeltaTime); }
    void Update(float deltaTime, float unscaledDeltaTime);

    // A blank record of the given kind; the caller fills it in before the next pass.
    TweenHandle Create(TweenRecord::Kind kind);
    // The live record behind a handle of this manager, or null.
    TweenRecord* Find(const TweenHandle& handle);
    TweenRecord* FindTopLevel(const TweenHandle& handle);

    void Kill(const TweenHandle& handle, bool complete = false);
    // Kills every top-level tween whose target is `target`; returns how many.
    int KillByTarget(const ObjectBase& target, bool complete = false);
    int KillByTarget(const Transform& target, bool complete = false);
    int KillAll(bool complete = false);
    int CountByTarget(const ObjectBase& target) const;
    // Top-level tweens alive (sequences count once).
    int AliveCount() const;
    // Records held, alive or free for reuse.
    std::uint32_t Capacity() const { return _pool.Size(); }

    void Complete(const TweenHandle& handle);
    void Restart(const TweenHandle& handle, bool includeDelay);
    void SetPlaying(const TweenHandle& handle, bool playing);
    void SetBackwards(const TweenHandle& handle, bool backwards);

    enum class Placement { Append, Join, Insert };
    bool AddToSequence(const TweenHandle& sequence, const TweenHandle& tween, Placement placement, float atTime = 0.0f);
    bool AddCallback(const TweenHandle& sequence, std::function<void()> callback, bool append, float atTime = 0.0f);
    bool AddInterval(const TweenHandle& sequence, float seconds);

    std::uint32_t Serial() const { return _serial; }
    // The live manager with that serial (handles use it, so they survive their manager).
    static TweenManager* FromSerial(std::uint32_t serial);

private:
    // While a callback may be running, killed records stay in place and are freed afterwards.
    class BusyScope {
    public:
        explicit BusyScope(TweenManager& m) : _m(m) { ++_m._busy; }
        ~BusyScope() {
            if (--_m._busy == 0) _m.ReleaseKilled();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenManager& _m;
    };

    void KillIndex(std::uint32_t index, bool complete);
    void MarkKilled(std::uint32_t index);
    void ReleaseKilled();
    void CompactActive();
    TweenRecord* EditableSequence(const TweenHandle& sequence, std::uint32_t& index);
    int KillByKey(const ObjectBase* key, bool complete);
    bool IsTopLevel(const TweenRecord& r) const {
        return r.inUse && !r.killed && r.parent == TweenRecord::NONE;
    }

    std::uint32_t _serial;
    TweenPool _pool;
    TweenPlayer _player;
    std::vector<std::uint32_t> _active;   // top-level records, in creation order
    std::vector<std::uint32_t> _killed;   // waiting to be freed
    std::vector<std::uint32_t> _releasing;
    int _busy = 0;
};

}  // namespace Engine
