#pragma once

#include <memory>

namespace Engine {

// Base of scene objects and components: a life token lets handles and tweens notice destruction
// instead of touching freed memory.
class ObjectBase {
public:
    ObjectBase() : _life(std::make_shared<char>(0)) {}
    virtual ~ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

    std::weak_ptr<char> LifeToken() const { return _life; }

private:
    std::shared_ptr<char> _life;
};

// A non-owning pointer that reads null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _ptr(target), _life(target ? target->LifeToken() : std::weak_ptr<char>{}) {}

    T* Get() const { return _life.expired() ? nullptr : _ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _ptr = nullptr;
    std::weak_ptr<char> _life;
};

}  // namespace Engine
