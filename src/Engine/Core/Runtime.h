#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/RuntimeSystem.h"
#include "Engine/Core/Scene.h"
#include "Engine/Events/Event.h"

namespace Engine {

// One started routine, internal to the runtime. While it runs it is also linked into its owner's
// list, so stopping a component's routines costs what that component has, not what the scene has.
struct RoutineEntry {
    std::uint64_t id;
    Component* owner;
    std::string name;
    Routine routine;
    std::int64_t startFrame;
    RoutineEntry* prevOfOwner = nullptr;
    RoutineEntry* nextOfOwner = nullptr;
    bool stopped = false;
};

// Owns the scenes and drives one frame at a time. The order of one frame (Step):
//   1. the clock advances (unscaled time capped, scaled by the time scale); systems read input
//   2. pending first-frame calls
//   3. zero or more fixed steps from the scaled-time accumulator; each runs pending first-frame
//      calls, every EveryFixedStep, then the systems' fixed step (physics and its callbacks)
//   4. pending first-frame calls, then every EveryFrame
//   5. routines advance (each on its own clock), then systems' frame work (tweens, delayed calls)
//   6. every AfterEveryFrame
//   7. systems render
//   8. end of frame: deferred destruction, then a requested scene load
// There is one runtime at a time; engine-wide helpers reach it through Current().
class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Applied at the end of the current frame (or of the next one when called between frames).
    void LoadScene(std::string_view name);
    void ReloadScene() { LoadScene(ActiveSceneName()); }
    // Loads at once; only between frames (start-up, tests).
    void LoadSceneNow(std::string_view name);
    Scene& ActiveScene() { return *_activeScene; }
    const std::string& ActiveSceneName() const { return _activeScene->Name(); }
    Scene& PersistentScene() { return *_persistentScene; }
    // Moves a root object, and everything under it, into the persistent scene.
    void KeepAcrossLoads(SceneObject& root);
    // Fired after a scene's objects are built and before their creation callbacks run.
    Event<Scene&> OnSceneBuilt;

    // Objects in the active scene.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    void Destroy(SceneObject& object);

    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        auto out = _persistentScene->FindComponents<T>(includeInactive);
        auto active = _activeScene->FindComponents<T>(includeInactive);
        out.insert(out.end(), active.begin(), active.end());
        return out;
    }
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        if (auto* t = _activeScene->FindComponent<T>(includeInactive)) return t;
        return _persistentScene->FindComponent<T>(includeInactive);
    }

    // Frames.
    void Step(float unscaledDeltaTime);
    bool InFrame() const { return _inFrame; }
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Systems.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        _systems.push_back({typeid(T), std::move(owned)});
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        // Names of one type share one address: a cheap look first (it runs per element per frame).
        for (auto& s : _systems)
            if (s.type.name() == typeid(T).name()) return static_cast<T*>(s.system.get());
        for (auto& s : _systems)
            if (s.type == typeid(T)) return static_cast<T*>(s.system.get());
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        return nullptr;
    }

    // While a batch is open, creation callbacks of new components wait until the outermost batch
    // closes, so a whole object tree exists (and is injected) before any OnCreate runs.
    class CreationBatch {
    public:
        explicit CreationBatch(Runtime& runtime) : _runtime(runtime) { ++_runtime._batchDepth; }
        ~CreationBatch() {
            if (--_runtime._batchDepth == 0) _runtime.FlushPendingCreations();
        }
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        Runtime& _runtime;
    };

    int RoutineCount() const;

private:
    friend class SceneObject;
    friend class Component;
    friend class Scene;

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<RuntimeSystem> system;
    };
    struct HookList {
        std::vector<Component*> items;
        int passes = 0;         // dispatch passes in progress
        std::size_t holes = 0;  // removed entries waiting for compaction
    };

    void ComponentAttached(Component& c);
    void CreateComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void ActivationChanged(SceneObject& object);
    void FlushPendingCreations();
    void MoveToScene(SceneObject& object, Scene& target);

    void AddToList(Component& c, Component::List list);
    void RemoveFromList(Component& c, Component::List list);
    void CompactList(Component::List list);
    template <class Fn>
    void RunList(Component::List list, std::uint8_t hookBit, Fn&& call);
    void RunFirstFrames();

    RoutineHandle StartRoutine(Component& owner, Routine routine, std::string name);
    void StopRoutine(Component& owner, RoutineHandle handle);
    void StopRoutines(Component& owner, std::string_view name);
    void StopAllRoutines(Component& owner);
    void AdvanceRoutines(float deltaTime, float unscaledDeltaTime);
    // Marks a routine stopped and takes it off its owner's list; its frame is freed after the pass.
    static void EndRoutine(RoutineEntry& entry);
    // A component being freed ends what it still runs.
    static void DetachRoutines(Component& owner);

    void MarkDestroyRequested(SceneObject& object);
    void ProcessDestroyQueue();
    void TearDown(SceneObject& root);
    void ApplySceneLoad(const std::string& name);
    void DestroyAllIn(Scene& scene);

    std::map<std::string, SceneBuilder, std::less<>> _sceneBuilders;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    std::optional<std::string> _pendingLoad;

    HookList _lists[Component::LIST_COUNT];
    std::vector<Component*> _pendingCreate;
    int _batchDepth = 0;
    std::vector<SceneObject*> _destroyQueue;  // in order of request; torn-down entries turn null
    std::size_t _destroyHead = 0;             // the next entry to tear down
    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::uint64_t _nextRoutineId = 1;
    std::vector<SystemEntry> _systems;
    double _fixedAccumulator = 0.0;
    bool _inFrame = false;
    bool _quitRequested = false;
};

}  // namespace Engine
