/*
 * Connects a component to its object and runtime: enabling and routines are forwarded to the
 * Runtime reached through _object, so those calls need an attached object.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

// A static call, so it works without going through _object.
Component::~Component() { Runtime::DetachRoutines(*this); }

Transform& Component::GetTransform() const { return _object->GetTransform(); }

Runtime& Component::GetRuntime() const { return _object->GetRuntime(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Outside the component's live period only the flag is recorded.
    if (!_created || _destroyed) return;
    // An enabled component on an inactive object takes the disable branch.
    if (IsActiveAndEnabled())
        GetRuntime().EnableComponent(*this);
    else
        GetRuntime().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return GetRuntime().StartRoutine(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle handle) { GetRuntime().StopRoutine(*this, handle); }

void Component::StopRoutine(std::string_view name) { GetRuntime().StopRoutines(*this, name); }

void Component::StopAllRoutines() { GetRuntime().StopAllRoutines(*this); }

}  // namespace Engine
