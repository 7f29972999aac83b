#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Engine {

// Finds the instance bound to a contract type. Implemented by the container; kept separate so the
// core can record how to inject a component without knowing the container.
class Resolver {
public:
    virtual ~Resolver() = default;
    // The instance bound to `contract`, already converted to that type. Fails (throws) naming the
    // requesting type and the missing type when nothing in the scope chain binds it.
    virtual void* Resolve(std::type_index contract, std::type_index requester) const = 0;

    // The instance bound to `contract`, or null when nothing in the scope chain binds it.
    virtual void* TryResolve(std::type_index contract) const = 0;

    template <class T>
    T& Get(std::type_index requester) const {
        return *static_cast<T*>(Resolve(typeid(T), requester));
    }
};

// A Construct parameter for a service the class can do without: null when nothing binds it, where
// a plain parameter would fail the scope's build.
template <class T>
class Optional {
public:
    explicit Optional(T* instance = nullptr) : _instance(instance) {}
    T* Get() const { return _instance; }
    T* operator->() const { return _instance; }
    explicit operator bool() const { return _instance != nullptr; }

private:
    T* _instance;
};

// A readable type name for error messages.
std::string TypeName(std::type_index type);

namespace Injection {

template <class T>
concept HasConstruct = requires { &T::Construct; };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<Optional<T>> : std::true_type {};

template <class Arg>
decltype(auto) ResolveArg(const Resolver& resolver, std::type_index requester) {
    using Bare = std::remove_cvref_t<std::remove_pointer_t<Arg>>;
    if constexpr (IsOptional<Bare>::value) {
        using Service = std::remove_cvref_t<decltype(*std::declval<Bare>().Get())>;
        return Bare(static_cast<Service*>(resolver.TryResolve(typeid(Service))));
    } else if constexpr (std::is_pointer_v<Arg>)
        return &resolver.Get<Bare>(requester);
    else
        return resolver.Get<Bare>(requester);
}

template <class T, class C, class... Args>
void CallConstruct(T& target, void (C::*construct)(Args...), const Resolver& resolver) {
    (target.*construct)(ResolveArg<Args>(resolver, typeid(T))...);
}

// Calls target.Construct(...) with every parameter resolved by its type; nothing for types without one.
template <class T>
void Inject(T& target, const Resolver& resolver) {
    if constexpr (HasConstruct<T>) CallConstruct(target, &T::Construct, resolver);
}

template <class T, class Base>
void InjectAs(Base& target, const Resolver& resolver) {
    Inject(static_cast<T&>(target), resolver);
}

}  // namespace Injection
}  // namespace Engine
