#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/ObjectBase.h"

namespace Engine {

// A callback identified by its receiving object and its operation. Two delegates made separately for
// the same object and member function compare equal, so a subscriber can unsubscribe with a fresh one.
template <class... Args>
class Delegate {
public:
    using Thunk = void (*)(void* target, void* state, Args... args);

    Delegate() = default;

    template <auto Method, class T>
    static Delegate From(T* target) {
        Delegate d;
        d._target = const_cast<void*>(static_cast<const void*>(target));
        d._thunk = &MemberThunk<T, Method>;
        // Receivers with a life token are skipped once destroyed, so an event that outlives them
        // (a project-wide event, a gameplay listener) never calls into freed memory.
        if constexpr (std::is_base_of_v<ObjectBase, T>) {
            d._guard = target->LifeToken();
            d._guarded = true;
        }
        return d;
    }

    // A functor bound to an owner. Its identity is (owner, the functor's type): a lambda written at one
    // place in the code is the same operation each time it is made.
    template <class Owner, class F>
    static Delegate FromFunctor(const Owner* owner, F functor) {
        Delegate d;
        d._target = const_cast<void*>(static_cast<const void*>(owner));
        d._thunk = &FunctorThunk<F>;
        d._state = std::make_shared<F>(std::move(functor));
        if constexpr (std::is_base_of_v<ObjectBase, Owner>) {
            d._guard = owner->LifeToken();
            d._guarded = true;
        }
        return d;
    }

    void operator()(Args... args) const { _thunk(_target, _state.get(), std::forward<Args>(args)...); }
    bool Expired() const { return _guarded && _guard.expired(); }

    bool operator==(const Delegate& other) const { return _target == other._target && _thunk == other._thunk; }
    explicit operator bool() const { return _thunk != nullptr; }
    const void* Target() const { return _target; }

private:
    template <class T, auto Method>
    static void MemberThunk(void* target, void*, Args... args) {
        (static_cast<T*>(target)->*Method)(std::forward<Args>(args)...);
    }
    template <class F>
    static void FunctorThunk(void*, void* state, Args... args) {
        (*static_cast<F*>(state))(std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    Thunk _thunk = nullptr;
    std::shared_ptr<void> _state;
    std::weak_ptr<char> _guard;
    bool _guarded = false;
};

// A multicast event. Subscription order is firing order; the same delegate added twice runs twice;
// Remove takes out the most recently added occurrence. Firing runs over a snapshot, and a change made
// while one is held replaces the list (copy on write), so handlers may subscribe and unsubscribe
// freely while it fires; other changes are made in place.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (List* own = Unshared()) {
            std::erase_if(*own, [](const Handler& h) { return h.Expired(); });
            own->push_back(std::move(handler));
            return;
        }
        auto next = std::make_shared<List>();
        if (_list)
            for (auto& h : *_list)
                if (!h.Expired()) next->push_back(h);
        next->push_back(std::move(handler));
        _list = std::move(next);
    }

    void Remove(const Handler& handler) {
        if (!_list) return;
        for (auto it = _list->rbegin(); it != _list->rend(); ++it) {
            if (*it == handler) {
                const auto index = std::distance(it, _list->rend()) - 1;
                if (List* own = Unshared()) {
                    own->erase(own->begin() + index);
                    return;
                }
                auto next = std::make_shared<List>(*_list);
                next->erase(next->begin() + index);
                _list = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    template <auto Method, class T>
    void Add(T* target) {
        Add(Handler::template From<Method>(target));
    }
    template <auto Method, class T>
    void Remove(T* target) {
        Remove(Handler::template From<Method>(target));
    }

    // Removes every subscription whose receiving object is `target`.
    void RemoveAll(const void* target) {
        if (!_list) return;
        auto next = std::make_shared<List>();
        for (auto& h : *_list)
            if (h.Target() != target) next->push_back(h);
        _list = next->empty() ? nullptr : std::move(next);
    }

    void Clear() { _list.reset(); }

    void Invoke(Args... args) const {
        auto snapshot = _list;  // keeps the list alive even if a handler replaces or clears it
        if (!snapshot) return;
        for (const auto& handler : *snapshot)
            if (!handler.Expired()) handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    int Count() const { return _list ? static_cast<int>(_list->size()) : 0; }
    bool Contains(const Handler& handler) const {
        if (!_list) return false;
        for (auto& h : *_list)
            if (h == handler) return true;
        return false;
    }

private:
    using List = std::vector<Handler>;

    // The list itself when no firing holds a snapshot of it: then a change can be made in place
    // (no snapshot can see it), which keeps subscribing and unsubscribing free of allocations.
    List* Unshared() { return _list && _list.use_count() == 1 ? const_cast<List*>(_list.get()) : nullptr; }

    std::shared_ptr<const List> _list;
};

}  // namespace Engine
