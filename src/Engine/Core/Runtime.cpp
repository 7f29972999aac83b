/*
 * Runs the game: it owns the active and persistent scenes, the component hook lists, the routines
 * and the destroy queue, and Step moves them all forward by one frame. A component enters through
 * ComponentAttached, is created and enabled, and then sits in the lists of the hooks it uses until
 * it is disabled or torn down. Callbacks may add, disable or destroy things in the middle of a
 * pass, so lists are walked by index, removals leave holes, and destruction and scene loads asked
 * for during a frame wait until its end.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

Runtime* g_current = nullptr;

// Keeps a long stall from turning into a burst of catch-up physics steps.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 64;
// Frame times such as 1/60 s do not add up exactly to multiples of 0.02 s in floating point.
constexpr double FIXED_STEP_EPSILON = 1e-9;

// Lists a parent before its children. TearDown relies on this order when it walks the list
// backwards to free children first.
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->Object(), out);
}

}  // namespace

Runtime::Runtime() {
    Time::Reset();
    _persistentScene = std::make_unique<Scene>(*this, "Persistent");
    _activeScene = std::make_unique<Scene>(*this, "");
    g_current = this;
}

// Both scenes are emptied first, so OnDisable and OnDestruction still run with the systems and
// scenes in place. Only then are the routines, the systems and the scenes themselves released.
Runtime::~Runtime() {
    DestroyAllIn(*_activeScene);
    DestroyAllIn(*_persistentScene);
    for (auto& r : _routines) EndRoutine(*r);
    _routines.clear();
    _systems.clear();
    _activeScene.reset();
    _persistentScene.reset();
    if (g_current == this) g_current = nullptr;
}

// Needs a living Runtime, since the pointer is null before the first one is built and after the
// current one is gone. HasCurrent tells which case holds.
Runtime& Runtime::Current() { return *g_current; }
bool Runtime::HasCurrent() { return g_current != nullptr; }

// ---- scenes ----

void Runtime::RegisterScene(std::string name, SceneBuilder builder) { _sceneBuilders[std::move(name)] = std::move(builder); }

bool Runtime::HasScene(std::string_view name) const { return _sceneBuilders.find(name) != _sceneBuilders.end(); }

void Runtime::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("[Scene] Unknown scene: {}", name);
        return;
    }
    // Only the name is stored, and Step loads the scene near the end of the frame. A second call
    // before then replaces the first.
    _pendingLoad = std::string(name);
}

void Runtime::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("[Scene] Unknown scene: {}", name);
        return;
    }
    ApplySceneLoad(std::string(name));
}

void Runtime::ApplySceneLoad(const std::string& name) {
    // The old scene's objects get their last callbacks before the new scene exists. Objects in the
    // persistent scene are not touched unless they were already queued for destruction.
    DestroyAllIn(*_activeScene);
    _activeScene = std::make_unique<Scene>(*this, name);
    {
        // The batch covers both the builder and the OnSceneBuilt handlers, so components they
        // attach are held back while it is open. The inner scope closes it before the load is
        // logged.
        CreationBatch batch(*this);
        _sceneBuilders.find(name)->second(*_activeScene);
        OnSceneBuilt.Invoke(*_activeScene);
    }
    Log::Info("[Scene] Loaded {}", name);
}

void Runtime::DestroyAllIn(Scene& scene) {
    // Works on a copy of the root list, since tearing a root down removes it from the scene.
    auto roots = scene.Roots();
    for (SceneObject* root : roots) Destroy(*root);
    ProcessDestroyQueue();
}

void Runtime::KeepAcrossLoads(SceneObject& root) {
    // Only a root can be kept by itself, so a child is first detached from its parent.
    if (root.GetTransform().Parent()) root.GetTransform().SetParent(nullptr, true);
    if (&root.GetScene() != _persistentScene.get()) MoveToScene(root, *_persistentScene);
}

void Runtime::MoveToScene(SceneObject& object, Scene& target) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    const bool isRoot = object.GetTransform().Parent() == nullptr;
    // Ownership moves object by object, because each scene owns its objects singly. The parent and
    // child links are left as they are, and only a top object without a parent is added to the
    // target's roots.
    for (SceneObject* o : subtree) {
        Scene& from = o->GetScene();
        auto owned = from.Release(*o);
        if (owned) target.Adopt(std::move(owned));
    }
    if (isRoot) target.AddRoot(object);
}

SceneObject& Runtime::CreateObject(std::string name, Transform* parent) {
    return _activeScene->CreateObject(std::move(name), parent);
}

SceneObject& Runtime::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    // A child is created in its parent's scene, which may be the persistent one. Without a parent
    // it goes to the active scene.
    Scene& scene = parent ? parent->Object().GetScene() : *_activeScene;
    return scene.Instantiate(objectTemplate, parent);
}

// ---- component lifecycle ----

void Runtime::ComponentAttached(Component& c) {
    // During a batch, creation waits until the objects are fully built, so OnCreate can find
    // siblings and children that were added later.
    if (_batchDepth > 0)
        _pendingCreate.push_back(&c);
    else
        CreateComponent(c);
}

void Runtime::FlushPendingCreations() {
    // Creation callbacks may add components or objects; those join the same flush.
    for (size_t i = 0; i < _pendingCreate.size(); ++i) {
        Component* c = _pendingCreate[i];
        // TearDown nulls the entry of a component that is destroyed while it still waits here.
        if (c) CreateComponent(*c);
    }
    _pendingCreate.clear();
}

void Runtime::CreateComponent(Component& c) {
    if (c._created || c._destroyed) return;
    // Set before the callback so that re-entry from OnCreate cannot create the component twice.
    c._created = true;
    c.OnCreate();
    // On an inactive object OnCreate still runs, but OnEnable waits until ActivationChanged
    // reports the object active.
    if (c.IsActiveAndEnabled()) EnableComponent(c);
}

void Runtime::EnableComponent(Component& c) {
    if (c._enabledCalled || c._destroyed || !c._created) return;
    // Set before OnEnable so that a disable from inside the callback is seen as a matching one and
    // runs OnDisable.
    c._enabledCalled = true;
    c.OnEnable();
    if (!c._enabledCalled || !c.IsActiveAndEnabled()) return;  // OnEnable switched it off again
    // No hook is marked unused at first, so a new component joins all three lists. A base hook
    // sets its bit when it is first called, RunList then drops the component, and this test keeps
    // it out when it is enabled again.
    if (!(c._unusedHooks & Component::HOOK_FRAME)) AddToList(c, Component::LIST_FRAME);
    if (!(c._unusedHooks & Component::HOOK_AFTER_FRAME)) AddToList(c, Component::LIST_AFTER_FRAME);
    if (!(c._unusedHooks & Component::HOOK_FIXED)) AddToList(c, Component::LIST_FIXED);
    if (!c._started) AddToList(c, Component::LIST_FIRST_FRAME);
}

void Runtime::DisableComponent(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    // Leaves every list before the callback runs, so a component that enables itself again in
    // OnDisable is not removed afterwards.
    for (int l = 0; l < Component::LIST_COUNT; ++l) RemoveFromList(c, static_cast<Component::List>(l));
    c.OnDisable();
}

void Runtime::ActivationChanged(SceneObject& object) {
    const bool active = object.ActiveInHierarchy();
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        // Components not yet created are skipped, as CreateComponent checks the active state
        // itself when their turn comes.
        if (!c._created) continue;
        if (active) {
            if (c._enabled) EnableComponent(c);
        } else {
            // Routines are stopped separately because a component that is switched off can still
            // own some: StartRoutine only asks that the object be active, and DisableComponent
            // leaves routines running.
            StopAllRoutines(c);
            DisableComponent(c);
        }
    }
}

void Runtime::AddToList(Component& c, Component::List list) {
    // A component appears at most once in a list, and its stored index is what lets RemoveFromList
    // work without a search.
    if (c._listIndex[list] >= 0) return;
    HookList& hl = _lists[list];
    c._listIndex[list] = static_cast<int>(hl.items.size());
    hl.items.push_back(&c);
}

void Runtime::RemoveFromList(Component& c, Component::List list) {
    const int index = c._listIndex[list];
    if (index < 0) return;
    HookList& hl = _lists[list];
    // Leave a hole rather than shifting, so a pass in progress neither skips nor repeats anyone.
    // Outside a pass the holes are squeezed out once they are half the list, so taking one
    // component out costs the same however many are listed.
    hl.items[static_cast<size_t>(index)] = nullptr;
    ++hl.holes;
    c._listIndex[list] = -1;
    // With 10 entries the sixth hole triggers the squeeze, since 12 > 10, while the fifth does
    // not.
    if (hl.passes == 0 && 2 * hl.holes > hl.items.size()) CompactList(list);
}

void Runtime::CompactList(Component::List list) {
    HookList& hl = _lists[list];
    if (hl.holes == 0) return;
    size_t out = 0;
    // Moves the survivors forward in place. The write position never passes the read position, so
    // call order is kept, and each stored index is updated to match.
    for (Component* c : hl.items) {
        if (!c) continue;
        c->_listIndex[list] = static_cast<int>(out);
        hl.items[out++] = c;
    }
    hl.items.resize(out);
    hl.holes = 0;
}

template <class Fn>
void Runtime::RunList(Component::List list, std::uint8_t hookBit, Fn&& call) {
    HookList& hl = _lists[list];
    // A count rather than a flag, because a callback may start another pass over the same list.
    // Only the outermost pass may compact, as moving entries would upset the indexes of the
    // others.
    ++hl.passes;
    // Components that join during the pass get their first call on the next pass.
    const size_t count = hl.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = hl.items[i];
        if (!c) continue;
        call(*c);
        // The base hook marks itself unused: drop the component so it costs nothing from now on.
        if (hl.items[i] == c && (c->_unusedHooks & hookBit)) RemoveFromList(*c, list);
    }
    if (--hl.passes == 0) CompactList(list);
}

void Runtime::RunFirstFrames() {
    HookList& hl = _lists[Component::LIST_FIRST_FRAME];
    if (hl.items.empty()) return;
    ++hl.passes;
    // Components enabled by a first-frame call also get theirs before the frame goes on.
    for (size_t i = 0; i < hl.items.size(); ++i) {
        Component* c = hl.items[i];
        if (!c) continue;
        // Removed before the call, so OnFirstFrame may disable or destroy the component without
        // leaving a stale entry.
        RemoveFromList(*c, Component::LIST_FIRST_FRAME);
        if (c->_started) continue;
        // Set before the call, so disabling and enabling again inside OnFirstFrame does not queue
        // a second one.
        c->_started = true;
        c->OnFirstFrame();
    }
    if (--hl.passes == 0) CompactList(Component::LIST_FIRST_FRAME);
}

// ---- frame ----

void Runtime::Step(float unscaledDeltaTime) {
    _inFrame = true;
    Time::State& t = Time::S();
    float udt = unscaledDeltaTime < 0.0f ? 0.0f : unscaledDeltaTime;
    // A maximum of 0 or less turns the cap off. The cap applies to real time, before the time
    // scale.
    if (t.maximumDeltaTime > 0.0f && udt > t.maximumDeltaTime) udt = t.maximumDeltaTime;
    t.unscaledDeltaTime = udt;
    t.deltaTime = udt * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += udt;
    ++t.frameCount;

    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->BeforeFrame(*this);
    RunFirstFrames();

    // A time scale or a fixed step of 0 runs no physics at all (and never divides by zero).
    if (t.fixedDeltaTime > 0.0f && t.deltaTime > 0.0f) {
        _fixedAccumulator += t.deltaTime;
        int steps = 0;
        // At 1/60 s per frame and a 0.02 s step, the first frame runs no step and the next five
        // run one each, so 0.1 s of game time gives exactly 5 steps.
        while (_fixedAccumulator + FIXED_STEP_EPSILON >= t.fixedDeltaTime && steps < MAX_FIXED_STEPS_PER_FRAME) {
            // Copied so that a handler changing the fixed step length does not alter the amount
            // taken off for the step in progress.
            const float step = t.fixedDeltaTime;
            t.inFixedStep = true;
            RunFirstFrames();
            RunList(Component::LIST_FIXED, Component::HOOK_FIXED, [](Component& c) { c.EveryFixedStep(); });
            for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->FixedStep(*this, step);
            t.inFixedStep = false;
            _fixedAccumulator -= step;
            t.fixedTime += step;
            ++steps;
            if (t.fixedDeltaTime <= 0.0f) break;  // a handler stopped time
        }
        // At the limit the remaining backlog is dropped, so physics falls behind game time instead
        // of slowing the following frames too. With a 0.02 s step the limit is 1.28 s of game time
        // in one frame.
        if (steps == MAX_FIXED_STEPS_PER_FRAME) _fixedAccumulator = 0.0;
        // The tolerance can let a step run a hair early, which leaves a tiny negative remainder.
        if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;
    }

    // Fixed steps may have enabled new components, and these need OnFirstFrame before their first
    // EveryFrame.
    RunFirstFrames();
    RunList(Component::LIST_FRAME, Component::HOOK_FRAME, [](Component& c) { c.EveryFrame(); });
    AdvanceRoutines(t.deltaTime, udt);
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->Frame(*this, t.deltaTime, udt);
    RunList(Component::LIST_AFTER_FRAME, Component::HOOK_AFTER_FRAME, [](Component& c) { c.AfterEveryFrame(); });
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->Render(*this);

    // Runs after rendering, so an object destroyed during the frame stays in its scene until here.
    // The queue is emptied before a pending scene load starts.
    ProcessDestroyQueue();
    if (_pendingLoad) {
        // The request is taken out and cleared before loading, so a LoadScene call made while the
        // new scene is built is kept for the next frame.
        std::string name = std::move(*_pendingLoad);
        _pendingLoad.reset();
        ApplySceneLoad(name);
    }
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->EndFrame(*this);
    _inFrame = false;
}

// ---- routines ----

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine, std::string name) {
    // A refused start returns an empty handle, which tests false.
    if (!routine.Valid() || !owner.Object().ActiveInHierarchy() || owner._destroyed) return {};
    auto entry = std::make_unique<RoutineEntry>(
        RoutineEntry{_nextRoutineId++, &owner, std::move(name), std::move(routine), Time::FrameCount()});
    RoutineEntry& e = *entry;
    // Listed and linked before Start, because the routine's first stretch may already stop it or
    // start others. Entries live on the heap, so the reference e stays valid when the vector
    // grows.
    _routines.push_back(std::move(entry));
    e.nextOfOwner = owner._routines;
    if (owner._routines) owner._routines->prevOfOwner = &e;
    owner._routines = &e;
    e.routine.Start();
    // A routine that ends without waiting still returns a non-zero handle. Stopping it later finds
    // nothing and does nothing.
    if (e.routine.Done()) EndRoutine(e);
    return RoutineHandle{e.id};
}

void Runtime::EndRoutine(RoutineEntry& e) {
    if (e.stopped) return;
    // Only marks and unlinks the entry. The coroutine may be the code running right now, so its
    // frame must not be freed here.
    e.stopped = true;
    // With no previous entry this one is the head of the owner's list, so the owner's pointer has
    // to move on.
    if (e.prevOfOwner)
        e.prevOfOwner->nextOfOwner = e.nextOfOwner;
    else if (e.owner)
        e.owner->_routines = e.nextOfOwner;
    if (e.nextOfOwner) e.nextOfOwner->prevOfOwner = e.prevOfOwner;
    e.prevOfOwner = e.nextOfOwner = nullptr;
}

void Runtime::DetachRoutines(Component& owner) {
    // Unlike StopAllRoutines this also clears the owner pointer, since a stopped entry can stay in
    // the main list for a while and must not point at an owner that is gone.
    while (RoutineEntry* e = owner._routines) {
        EndRoutine(*e);
        e->owner = nullptr;
    }
}

void Runtime::StopRoutine(Component& owner, RoutineHandle handle) {
    // Searches only the owner's own routines, so a handle from another component has no effect.
    for (RoutineEntry* r = owner._routines; r; r = r->nextOfOwner)
        if (r->id == handle.id) {
            EndRoutine(*r);
            return;
        }
}

void Runtime::StopRoutines(Component& owner, std::string_view name) {
    for (RoutineEntry* r = owner._routines; r;) {
        // Read before stopping, because EndRoutine clears the link. The loop goes on after a
        // match, so all routines of that name stop.
        RoutineEntry* next = r->nextOfOwner;
        if (r->name == name) EndRoutine(*r);
        r = next;
    }
}

void Runtime::StopAllRoutines(Component& owner) {
    while (RoutineEntry* r = owner._routines) EndRoutine(*r);
}

int Runtime::RoutineCount() const {
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [](auto& r) { return !r->stopped; }));
}

void Runtime::AdvanceRoutines(float deltaTime, float unscaledDeltaTime) {
    const std::int64_t frame = Time::FrameCount();
    const size_t count = _routines.size();  // routines started during this pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* r = _routines[i].get();
        // A routine started earlier in this frame has already run to its first wait, so its
        // waiting begins with the next frame.
        if (r->stopped || r->startFrame == frame) continue;
        if (!r->routine.Advance(deltaTime, unscaledDeltaTime)) EndRoutine(*r);
    }
    // Frames of stopped routines are freed here, never while one of them is running.
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](auto& r) { return r->stopped; }),
                    _routines.end());
}

// ---- destruction ----

void Runtime::Destroy(SceneObject& object) {
    // Also covers an object below one already queued, since marking reaches the whole subtree and
    // the queued ancestor will take it down.
    if (object._destroyRequested) return;
    MarkDestroyRequested(object);
    // Remembers the place in the queue so TearDown can blank the entry if this object goes down
    // with another root.
    object._destroyQueueIndex = static_cast<int>(_destroyQueue.size());
    _destroyQueue.push_back(&object);
}

void Runtime::MarkDestroyRequested(SceneObject& object) {
    object._destroyRequested = true;
    for (Transform* child : object.GetTransform().Children()) MarkDestroyRequested(child->Object());
}

void Runtime::ProcessDestroyQueue() {
    // Destruction callbacks may destroy more objects; they join the end of the queue and are
    // handled in the same pass (a nested pass, from a scene loaded inside a callback, takes over).
    while (_destroyHead < _destroyQueue.size()) {
        // The head moves on before the teardown, so a nested call continues with the next entry
        // instead of repeating this one.
        SceneObject* root = _destroyQueue[_destroyHead++];
        if (!root) continue;
        root->_destroyQueueIndex = -1;
        TearDown(*root);
    }
    _destroyQueue.clear();
    _destroyHead = 0;
}

void Runtime::TearDown(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    // Teardown goes in phases over the whole subtree: routines stop, then components are disabled,
    // then OnDestruction runs. Memory is freed last, so callbacks can still reach the other
    // objects of the subtree.
    for (SceneObject* o : subtree)
        for (auto& c : o->_components) StopAllRoutines(*c);
    for (SceneObject* o : subtree)
        for (size_t i = 0; i < o->_components.size(); ++i) DisableComponent(*o->_components[i]);
    for (SceneObject* o : subtree)
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            if (c._destroyed) continue;
            // EnableComponent refuses destroyed components, so after this flag is set the removal
            // from the lists below is final, even if an OnDisable callback had enabled the
            // component again.
            c._destroyed = true;
            for (int l = 0; l < Component::LIST_COUNT; ++l) RemoveFromList(c, static_cast<Component::List>(l));
            // Only components still waiting for their creation are in the pending list.
            if (!c._created) std::replace(_pendingCreate.begin(), _pendingCreate.end(), &c, static_cast<Component*>(nullptr));
            // A component that never had OnCreate gets no OnDestruction either.
            if (c._created) c.OnDestruction();
        }
    // An object of this subtree may still wait in the queue on its own (destroyed, then put under
    // this root); it is gone after this.
    for (SceneObject* o : subtree)
        if (o->_destroyQueueIndex >= 0) {
            _destroyQueue[static_cast<size_t>(o->_destroyQueueIndex)] = nullptr;
            o->_destroyQueueIndex = -1;
        }

    Transform& t = root.GetTransform();
    // The parent outlives this subtree, so its child list must drop the pointer before the object
    // is freed.
    if (t.Parent()) {
        auto& siblings = t.Parent()->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t._parent = nullptr;
    }
    Scene& scene = root.GetScene();
    scene.RemoveRoot(root);
    // Free children before parents so no transform points at a freed parent meanwhile.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* o = *it;
        o->_transform._children.clear();
        // Release hands over ownership from the object's own scene, and the reset frees the object
        // and its components.
        auto owned = o->GetScene().Release(*o);
        owned.reset();
    }
}

}  // namespace Engine
