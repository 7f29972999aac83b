#pragma once

#include <vector>

namespace Engine {

class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

// An unordered list of the enabled members of one kind, with constant-time removal. Each member keeps
// its own slot index, so the renderer walks a flat array instead of the scene every frame.
template <class T>
class RegisteredList {
public:
    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(_items.size());
        _items.push_back(item);
        _slots.push_back(&slot);
    }
    void Remove(int& slot) {
        if (slot < 0) return;
        const size_t i = static_cast<size_t>(slot);
        _items[i] = _items.back();
        _slots[i] = _slots.back();
        *_slots[i] = slot;
        _items.pop_back();
        _slots.pop_back();
        slot = -1;
    }
    const std::vector<T*>& Items() const { return _items; }

private:
    std::vector<T*> _items;
    std::vector<int*> _slots;
};

// What the renderer draws: every enabled renderer component of the running game.
struct RenderRegistry {
    static RegisteredList<MeshRenderer>& MeshRenderers() {
        static RegisteredList<MeshRenderer> list;
        return list;
    }
    static RegisteredList<ParticleSystem>& ParticleSystems() {
        static RegisteredList<ParticleSystem> list;
        return list;
    }
    static RegisteredList<TrailRenderer>& TrailRenderers() {
        static RegisteredList<TrailRenderer> list;
        return list;
    }
};

}  // namespace Engine
