#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/ObjectBase.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Runtime;
class Resolver;
struct Contact;
class Collider;
struct RoutineEntry;

// Identifies one started routine, for stopping it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Behaviour attached to a scene object. The runtime drives the protected hooks:
//   OnCreate       once, when the object's build is complete (also for an object built inactive)
//   OnEnable       each time the component becomes active and enabled
//   OnFirstFrame   once, before its first EveryFrame or EveryFixedStep, only while active
//   EveryFrame, AfterEveryFrame, EveryFixedStep   while active and enabled
//   OnDisable      each time it stops being active and enabled
//   OnDestruction  once, when its object is destroyed at the end of a frame
// A component joins the every-frame, after-frame and fixed-step lists only if it overrides those
// hooks, so idle components cost nothing per frame.
class Component : public ObjectBase {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; it ends when the routine returns, when it is
    // stopped, or when this component's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // The dependency-injection hook: set by AddComponent for types with a Construct operation.
    using InjectFn = void (*)(Component&, const Resolver&);
    InjectFn Injector() const { return _injector; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    virtual void EveryFrame() { _unusedHooks |= HOOK_FRAME; }
    virtual void AfterEveryFrame() { _unusedHooks |= HOOK_AFTER_FRAME; }
    virtual void EveryFixedStep() { _unusedHooks |= HOOK_FIXED; }
    virtual void OnDestruction() {}

    // Physics callbacks, delivered after the fixed step in which they happened.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class PhysicsDispatch;

    static constexpr std::uint8_t HOOK_FRAME = 1, HOOK_AFTER_FRAME = 2, HOOK_FIXED = 4;
    enum List { LIST_FRAME, LIST_AFTER_FRAME, LIST_FIXED, LIST_FIRST_FRAME, LIST_COUNT };

    SceneObject* _object = nullptr;
    InjectFn _injector = nullptr;
    RoutineEntry* _routines = nullptr;  // its running routines (the runtime keeps the list)
    int _listIndex[LIST_COUNT] = {-1, -1, -1, -1};
    std::uint8_t _unusedHooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _enabledCalled = false;  // OnEnable has run without a matching OnDisable
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace Engine
