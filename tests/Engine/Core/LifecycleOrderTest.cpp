// What switching objects off and on, and creating and destroying them, keeps: whose routines stop,
// the order of the frame lists and of the scene's roots, and destruction inside callbacks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace {

using Engine::Runtime;
using Engine::SceneObject;

constexpr float FRAME = 1.0f / 60.0f;

class LifecycleOrderTest : public ::testing::Test {
protected:
    LifecycleOrderTest() { Engine::Log::SetConsoleEnabled(false); }
    ~LifecycleOrderTest() override { Engine::Log::SetConsoleEnabled(true); }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Runtime rt;
    std::vector<std::string> log;
};

Engine::Routine Tick(std::vector<std::string>& log, std::string name) {
    for (;;) {
        co_await Engine::NextFrame{};
        log.push_back(name);
    }
}

// Starts its routines on request; used to check which of many routines an action stops.
class Host : public Engine::Component {
public:
    Host(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    Engine::RoutineHandle Start(const std::string& routineName) {
        return StartRoutine(Tick(_log, _name + "." + routineName), routineName);
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

TEST_F(LifecycleOrderTest, StoppingRoutinesTouchesOnlyTheOwnersOwn) {
    struct Case {
        const char* name;
        std::function<void(Host& a, Host& b, Host& c, Engine::RoutineHandle aSecond)> act;
        std::vector<std::string> after;  // the routines that tick from the frame after next, in start order
    };
    const Case cases[] = {
        {"stop one by handle", [](Host& a, Host&, Host&, Engine::RoutineHandle h) { a.StopRoutine(h); },
         {"a.walk", "a.look", "b.walk", "c.walk"}},
        {"stop by name on one owner", [](Host& a, Host&, Host&, Engine::RoutineHandle) { a.StopRoutine("walk"); },
         {"a.spin", "a.look", "b.walk", "c.walk"}},
        {"stop all of one owner", [](Host& a, Host&, Host&, Engine::RoutineHandle) { a.StopAllRoutines(); },
         {"b.walk", "c.walk"}},
        {"switch off the object of two owners",
         [](Host& a, Host&, Host&, Engine::RoutineHandle) { a.Object().SetActive(false); }, {"c.walk"}},
        {"switch off another object", [](Host&, Host&, Host& c, Engine::RoutineHandle) { c.Object().SetActive(false); },
         {"a.walk", "a.spin", "a.look", "b.walk"}},
        {"disable one owner (its routines go on)", [](Host& a, Host&, Host&, Engine::RoutineHandle) { a.SetEnabled(false); },
         {"a.walk", "a.spin", "a.look", "b.walk", "c.walk"}},
        {"destroy another object", [](Host&, Host&, Host& c, Engine::RoutineHandle) { c.GetRuntime().Destroy(c.Object()); },
         {"a.walk", "a.spin", "a.look", "b.walk"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SceneObject& shared = rt.CreateObject("shared");
        auto& a = shared.AddComponent<Host>(log, "a");
        auto& b = shared.AddComponent<Host>(log, "b");
        SceneObject& other = rt.CreateObject("other");
        auto& c = other.AddComponent<Host>(log, "c");
        a.Start("walk");
        const Engine::RoutineHandle aSecond = a.Start("spin");
        a.Start("look");
        b.Start("walk");
        c.Start("walk");
        rt.Step(FRAME);
        Take();
        tc.act(a, b, c, aSecond);
        rt.Step(FRAME);  // a destroyed object still finishes this frame
        Take();
        rt.Step(FRAME);
        EXPECT_EQ(Take(), tc.after);
        EXPECT_EQ(rt.RoutineCount(), static_cast<int>(tc.after.size()));
        rt.Destroy(shared);
        if (SceneObject* left = rt.ActiveScene().Find("other")) rt.Destroy(*left);
        rt.Step(FRAME);
        EXPECT_EQ(rt.RoutineCount(), 0);
        Take();
    }
}

// A pooled object starts its routine whenever it is switched on; a routine may switch its own
// object off.
class PooledWalker : public Engine::Component {
public:
    explicit PooledWalker(std::vector<std::string>& log) : _log(log) {}

protected:
    void OnEnable() override { StartRoutine(Walk()); }

private:
    Engine::Routine Walk() {
        for (int step = 0;; ++step) {
            co_await Engine::NextFrame{};
            _log.push_back(Object().Name() + ":" + std::to_string(step));
            if (step == 1) Object().SetActive(false);  // back to the pool
        }
    }
    std::vector<std::string>& _log;
};

TEST_F(LifecycleOrderTest, RecycledObjectRestartsItsRoutineAndOthersKeepTheirs) {
    SceneObject& pooled = rt.CreateObject("p");
    pooled.AddComponent<PooledWalker>(log);
    SceneObject& other = rt.CreateObject("o");
    other.AddComponent<PooledWalker>(log);
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p:0", "o:0"}));
    pooled.SetActive(false);
    pooled.SetActive(true);
    rt.Step(FRAME);  // the other one switches itself off from inside its routine
    EXPECT_EQ(Take(), (std::vector<std::string>{"o:1", "p:0"}));
    EXPECT_FALSE(other.ActiveSelf());
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p:1"}));
    rt.Step(FRAME);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(pooled.ActiveSelf());
    EXPECT_EQ(rt.RoutineCount(), 0);
    other.SetActive(true);
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"o:0"}));
    EXPECT_EQ(rt.RoutineCount(), 1);
}

// Logs its every-frame call; may switch components off during the pass.
class Ticker : public Engine::Component {
public:
    Ticker(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    std::vector<Engine::Component*> disableOnTick, enableOnTick;

protected:
    void EveryFrame() override {
        _log.push_back(_name);
        for (Engine::Component* c : disableOnTick) c->SetEnabled(false);
        for (Engine::Component* c : enableOnTick) c->SetEnabled(true);
        disableOnTick.clear();
        enableOnTick.clear();
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

TEST_F(LifecycleOrderTest, FrameListKeepsJoinOrderThroughRemovals) {
    std::vector<Ticker*> t;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) t.push_back(&rt.CreateObject(name).AddComponent<Ticker>(log, name));
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));

    // Between frames: one leaves and comes back (it joins at the end), others leave for good
    // (enough to squeeze the holes out).
    t[1]->SetEnabled(false);
    t[1]->SetEnabled(true);
    t[0]->Object().SetActive(false);
    t[3]->SetEnabled(false);
    t[4]->SetEnabled(false);
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c", "f", "b"}));

    // During the pass: the first switches off one later in the list (skipped this frame) and one
    // that joins again then (its first call comes on the next pass).
    t[2]->disableOnTick = {t[5]};
    t[2]->enableOnTick = {t[3]};
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c", "b"}));
    t[4]->SetEnabled(true);
    t[0]->Object().SetActive(true);
    t[5]->SetEnabled(true);
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c", "b", "d", "e", "a", "f"}));
}

class Marker : public Engine::Component {};

class Doomed : public Engine::Component {
public:
    Doomed(std::vector<std::string>& log, std::function<void()> onDestruction = {})
        : _log(log), _onDestruction(std::move(onDestruction)) {}

protected:
    void OnDestruction() override {
        _log.push_back(Object().Name());
        if (_onDestruction) _onDestruction();
    }

private:
    std::vector<std::string>& _log;
    std::function<void()> _onDestruction;
};

std::vector<std::string> Names(const std::vector<Marker*>& markers) {
    std::vector<std::string> out;
    for (Marker* m : markers) out.push_back(m->Object().Name());
    return out;
}

TEST_F(LifecycleOrderTest, DestructionGoesInRequestOrderAndCallbacksMayDestroyMore) {
    SceneObject& late = rt.CreateObject("late");
    late.AddComponent<Doomed>(log);
    SceneObject& a = rt.CreateObject("a");
    a.AddComponent<Doomed>(log, [&] { rt.Destroy(late); });
    SceneObject& b = rt.CreateObject("b");
    b.AddComponent<Doomed>(log);
    // Destroyed on its own, then put under an object destroyed after it.
    SceneObject& moved = rt.CreateObject("moved");
    moved.AddComponent<Doomed>(log);
    SceneObject& holder = rt.CreateObject("holder");
    holder.AddComponent<Doomed>(log);
    SceneObject& keep = rt.CreateObject("keep");
    keep.AddComponent<Marker>();

    rt.Destroy(b);
    rt.Destroy(holder);
    rt.Destroy(moved);
    moved.GetTransform().SetParent(&holder.GetTransform());
    rt.Destroy(a);
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b", "holder", "moved", "a", "late"}));
    EXPECT_EQ(rt.ActiveScene().ObjectCount(), 1);
    EXPECT_EQ(Names(rt.ActiveScene().FindComponents<Marker>()), (std::vector<std::string>{"keep"}));
    rt.Step(FRAME);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleOrderTest, RootsKeepTheirOrderThroughDestructionAndReparenting) {
    std::vector<SceneObject*> o;
    for (const char* name : {"r0", "r1", "r2", "r3", "r4", "r5", "r6"}) {
        o.push_back(&rt.CreateObject(name));
        o.back()->AddComponent<Marker>();
    }
    rt.Destroy(*o[0]);
    rt.Destroy(*o[2]);
    rt.Destroy(*o[4]);
    rt.Destroy(*o[5]);  // more than half of the roots gone at once
    rt.Step(FRAME);
    o[3]->GetTransform().SetParent(&o[6]->GetTransform());
    SceneObject& fresh = rt.CreateObject("r7");
    fresh.AddComponent<Marker>();
    EXPECT_EQ(Names(rt.ActiveScene().FindComponents<Marker>()), (std::vector<std::string>{"r1", "r6", "r3", "r7"}));
    o[3]->GetTransform().SetParent(nullptr);  // a root again: the last one
    EXPECT_EQ(Names(rt.ActiveScene().FindComponents<Marker>()), (std::vector<std::string>{"r1", "r6", "r7", "r3"}));
    std::vector<std::string> roots;
    for (SceneObject* root : rt.ActiveScene().Roots()) roots.push_back(root->Name());
    EXPECT_EQ(roots, (std::vector<std::string>{"r1", "r6", "r7", "r3"}));
    EXPECT_EQ(rt.ActiveScene().ObjectCount(), 4);
    EXPECT_EQ(rt.ActiveScene().Find("r6"), o[6]);
    EXPECT_EQ(rt.FindFirst<Marker>()->Object().Name(), "r1");
}

}  // namespace
