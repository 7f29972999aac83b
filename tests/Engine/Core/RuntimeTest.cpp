/*
 * Drives a Runtime by hand, one Step call per frame, and checks the exact order in which component
 * hooks, systems and routines run, along with deferred destruction, scene loads and template
 * instantiation. Probes, the recording system and the ticking routine append short strings to the
 * vector behind g_log, which the fixture owns. A test acts, takes the entries gathered since the
 * last take and compares them with a literal sequence, so a hook that runs too often or too early
 * fails as surely as a missing one. Time scale and fixed step length are set through static calls
 * on Engine::Time.
 */
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Support/AllocationCounter.h"

namespace {

using Engine::Runtime;
using Engine::SceneObject;

// About 0.0167 s, shorter than the 0.02 s fixed step that some tests rely on, so there a single
// frame need not contain a fixed step.
constexpr float FRAME = 1.0f / 60.0f;

// Null outside a test, and the hooks use it unchecked. Each Runtime is a local of a test body, so
// it is gone before TearDown clears this pointer, and hooks run by its destructor still find a
// log.
std::vector<std::string>* g_log = nullptr;

// Records every hook it receives, prefixed with its name.
class Probe : public Engine::Component {
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void EveryFrame() override { Note("frame"); }
    void AfterEveryFrame() override { Note("after"); }
    void EveryFixedStep() override { Note("fixed"); }
    void OnDestruction() override { Note("destroy"); }

private:
    void Note(const char* what) { g_log->push_back(_name + ":" + what); }
    std::string _name;
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        g_log = &log;
    }
    void TearDown() override {
        g_log = nullptr;
        Engine::Log::SetConsoleEnabled(true);
    }
    // Leaves the member empty, so the next comparison covers only what happened since this call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(RuntimeTest, OneFrameRunsHooksInDocumentedOrder) {
    Runtime rt;
    Engine::Time::SetFixedDeltaTime(FRAME);  // exactly one fixed step per frame
    SceneObject& obj = rt.CreateObject("a");
    obj.AddComponent<Probe>("a");
    // Creation and enabling run inside AddComponent, before any Step.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:create", "a:enable"}));
    rt.Step(FRAME);
    // OnFirstFrame comes even before the first fixed step, and the next frame shows that it does
    // not repeat.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:first", "a:fixed", "a:frame", "a:after"}));
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:fixed", "a:frame", "a:after"}));
    rt.Destroy(obj);
    rt.Destroy(obj);  // twice is harmless
    EXPECT_TRUE(Take().empty());  // carried out at the end of the frame
    rt.Step(FRAME);
    // The object gets its whole last frame, then is disabled before it is destroyed. A single
    // destroy entry shows that the second request added nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:fixed", "a:frame", "a:after", "a:disable", "a:destroy"}));
}

TEST_F(RuntimeTest, InactiveObjectsGetCreationButNoFrames) {
    Runtime rt;
    SceneObject& parent = rt.CreateObject("p");
    // Switched off before the child exists. The child's own flag is never touched, so what holds
    // back its hooks is the state of its parent.
    parent.SetActive(false);
    SceneObject& child = rt.CreateObject("c", &parent.GetTransform());
    child.AddComponent<Probe>("c");
    EXPECT_FALSE(child.ActiveInHierarchy());
    rt.Step(FRAME);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c:create"}));
    parent.SetActive(true);
    rt.Step(FRAME);
    auto got = Take();
    // Only the first two entries are compared, because whether a fixed step falls into this frame
    // depends on the time accumulated so far.
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0], "c:enable");
    EXPECT_EQ(got[1], "c:first");
    parent.SetActive(false);
    // Disabling runs inside SetActive, without waiting for a Step.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c:disable"}));
}

// A pooled object is a small tree switched off and on all the time: once done, switching it again
// allocates nothing, and every object of the tree follows.
TEST_F(RuntimeTest, SwitchingATreeOnAndOffAgainAllocatesNothing) {
    // Without installed counting a zero count would prove nothing, so the test stops here instead
    // of passing.
    ASSERT_TRUE(TestSupport::AllocationCountingInstalled());
    Runtime rt;
    SceneObject& root = rt.CreateObject("root");
    // Holds the 3 children and their 6 leaves, without the root: 9 objects that must follow the
    // root.
    std::vector<SceneObject*> tree;
    for (int i = 0; i < 3; ++i) {
        SceneObject& child = rt.CreateObject("child", &root.GetTransform());
        tree.push_back(&child);
        for (int j = 0; j < 2; ++j) tree.push_back(&rt.CreateObject("leaf", &child.GetTransform()));
    }
    // One round trip before counting starts, so storage that the first switch has to acquire is
    // not held against the later ones.
    root.SetActive(false);
    root.SetActive(true);
    TestSupport::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        root.SetActive(false);
        root.SetActive(true);
    }
    // The 201st counted switch. It leaves the tree off, so the loop below can check that state
    // before switching on again.
    root.SetActive(false);
    EXPECT_EQ(allocations.Count(), 0);
    allocations.Pause();
    for (SceneObject* o : tree) EXPECT_FALSE(o->ActiveInHierarchy());
    root.SetActive(true);
    for (SceneObject* o : tree) EXPECT_TRUE(o->ActiveInHierarchy());
}

TEST_F(RuntimeTest, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    Runtime rt;
    struct Counter : Engine::Component {
        int fixed = 0;
        void EveryFixedStep() override { ++fixed; }
    };
    auto& c = rt.CreateObject("c").AddComponent<Counter>();
    for (int i = 0; i < 60; ++i) rt.Step(FRAME);
    EXPECT_EQ(c.fixed, 50);  // one second of 0.02 s steps
    // Frames keep running at scale 0 but add no scaled time, so another 60 of them bring no fixed
    // step.
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) rt.Step(FRAME);
    EXPECT_EQ(c.fixed, 50);
    Engine::Time::SetTimeScale(1.0f);
    // Time runs again here, yet a step length of zero must yield no steps. A loop that keeps
    // subtracting the step length from the accumulated time would never end with it.
    Engine::Time::SetFixedDeltaTime(0.0f);
    for (int i = 0; i < 60; ++i) rt.Step(FRAME);
    EXPECT_EQ(c.fixed, 50);
}

Engine::Routine WaitTwice(std::vector<std::string>& out) {
    // Runs inside StartRoutine, up to the first wait. The coroutine holds only a reference to the
    // vector, which must therefore live as long as the routine can resume.
    out.push_back("start");
    co_await Engine::WaitSeconds{0.5f};
    out.push_back("scaled");
    co_await Engine::WaitSecondsRealtime{0.5f};
    out.push_back("real");
}

TEST_F(RuntimeTest, RoutinesWaitOnTheirClockAndEndWithOwner) {
    Runtime rt;
    struct Host : Engine::Component {};
    SceneObject& obj = rt.CreateObject("h");
    auto& host = obj.AddComponent<Host>();
    std::vector<std::string> out;
    host.StartRoutine(WaitTwice(out), "Wait");
    EXPECT_EQ(out, (std::vector<std::string>{"start"}));
    Engine::Time::SetTimeScale(0.0f);
    // One second of unscaled time, twice the length of the wait, so only the time scale can be
    // holding the routine back.
    for (int i = 0; i < 60; ++i) rt.Step(FRAME);
    EXPECT_EQ(out.size(), 1u);  // scaled wait stands still at time scale 0
    Engine::Time::SetTimeScale(1.0f);
    // 31 frames are about 0.517 s. Thirty would be 0.5 s on paper, where float rounding could
    // decide the result.
    for (int i = 0; i < 31; ++i) rt.Step(FRAME);
    EXPECT_EQ(out.size(), 2u);
    // Scaled time stands still again, so only a wait on the real clock can finish within these 31
    // frames.
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 31; ++i) rt.Step(FRAME);
    EXPECT_EQ(out.back(), "real");

    out.clear();
    host.StartRoutine(WaitTwice(out), "Wait");
    // Off and on again with no frame between: the stop must happen at deactivation itself, and
    // switching on must not revive the routine. The 120 frames below are 2 s, enough for both
    // waits had it survived.
    obj.SetActive(false);
    obj.SetActive(true);
    Engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 120; ++i) rt.Step(FRAME);
    EXPECT_EQ(out, (std::vector<std::string>{"start"}));  // deactivation stopped it
    EXPECT_EQ(rt.RoutineCount(), 0);

    host.StartRoutine(WaitTwice(out), "Wait");
    // Finds the routine by the name passed to StartRoutine. The count is read after a Step, so the
    // test does not require the removal to be immediate.
    host.StopRoutine("Wait");
    rt.Step(FRAME);
    EXPECT_EQ(rt.RoutineCount(), 0);
}

TEST_F(RuntimeTest, SceneLoadDestroysOldObjectsAndKeepsPersistentOnes) {
    Runtime rt;
    Engine::LogCapture capture;
    rt.RegisterScene("A", [](Engine::Scene& s) { s.CreateObject("inA").AddComponent<Probe>("a"); });
    rt.RegisterScene("B", [](Engine::Scene& s) { s.CreateObject("inB").AddComponent<Probe>("b"); });
    SceneObject& keeper = rt.CreateObject("keeper");
    keeper.AddComponent<Probe>("k");
    rt.KeepAcrossLoads(keeper);
    rt.LoadSceneNow("A");
    // Drops the entries from loading A, so that those below belong to the switch to B.
    Take();
    // The new scene is expected only after the following Step, unlike with LoadSceneNow, whose
    // result the tests use straight away.
    rt.LoadScene("B");
    rt.Step(FRAME);
    auto got = Take();
    // An absent entry gets the index got.size(), so a missing "a:destroy" can never be less than
    // another position and fails the check.
    auto pos = [&](const std::string& s) { return std::find(got.begin(), got.end(), s) - got.begin(); };
    EXPECT_LT(pos("a:destroy"), pos("b:create"));
    EXPECT_EQ(rt.ActiveSceneName(), "B");
    EXPECT_NE(rt.ActiveScene().Find("inB"), nullptr);
    EXPECT_TRUE(capture.Contains("[Scene] Loaded B"));
    EXPECT_NE(std::find(got.begin(), got.end(), "k:frame"), got.end());
    EXPECT_EQ(std::find(got.begin(), got.end(), "k:destroy"), got.end());
}

TEST_F(RuntimeTest, InstantiateKeepsTemplateLocalPoseUnderParent) {
    Runtime rt;
    SceneObject& parent = rt.CreateObject("parent");
    // The parent is moved and turned, so a template that kept its world pose would end up with
    // local values other than (1, 2, 3).
    parent.GetTransform().SetPosition({10, 0, 5});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    Engine::ObjectTemplate tmpl("thing", [](SceneObject& o) {
        o.GetTransform().SetLocalPosition({1, 2, 3});
        o.AddComponent<Probe>("t");
    });
    SceneObject& made = rt.Instantiate(tmpl, &parent.GetTransform());
    const Engine::Vector3 local = made.GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 1, 1e-5);
    EXPECT_NEAR(local.y, 2, 1e-5);
    EXPECT_NEAR(local.z, 3, 1e-5);
    EXPECT_EQ(made.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(Take(), (std::vector<std::string>{"t:create", "t:enable"}));
}

}  // namespace

namespace {

class RecordingSystem : public Engine::RuntimeSystem {
public:
    void BeforeFrame(Engine::Runtime&) override { g_log->push_back("sys:input"); }
    void FixedStep(Engine::Runtime&, float) override { g_log->push_back("sys:fixed"); }
    void Frame(Engine::Runtime&, float, float) override { g_log->push_back("sys:frame"); }
    void Render(Engine::Runtime&) override { g_log->push_back("sys:render"); }
    void EndFrame(Engine::Runtime&) override { g_log->push_back("sys:end"); }
};

Engine::Routine Ticker() {
    for (;;) {
        // Written at the start and at each resumption. The loop has no exit, so the routine ends
        // only from outside, here with its owner.
        g_log->push_back("routine");
        co_await Engine::NextFrame{};
    }
}

class RoutineHost : public Engine::Component {
protected:
    void OnFirstFrame() override { StartRoutine(Ticker()); }
    // Logged to show that the components of one object are destroyed in the order they were added:
    // the probe first, then this host.
    void OnDestruction() override { g_log->push_back("host:destroy"); }
};

TEST_F(RuntimeTest, SystemsAndRoutinesTakeTheirPlaceInTheFrame) {
    Runtime rt;
    Engine::Time::SetFixedDeltaTime(FRAME);
    rt.AddSystem<RecordingSystem>();
    SceneObject& obj = rt.CreateObject("a");
    obj.AddComponent<Probe>("a");
    obj.AddComponent<RoutineHost>();
    rt.Step(FRAME);  // the routine starts inside OnFirstFrame and runs up to its first wait
    Take();
    rt.Destroy(obj);
    rt.Step(FRAME);
    // In each phase the components come before the systems, and routines resume between the two.
    // The destroyed object leaves after rendering but before the systems' EndFrame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"sys:input", "a:fixed", "sys:fixed", "a:frame", "routine", "sys:frame",
                                                "a:after", "sys:render", "a:disable", "a:destroy", "host:destroy",
                                                "sys:end"}));
    rt.Step(FRAME);
    // No "routine" entry: the ticker ended with the object that owned it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"sys:input", "sys:fixed", "sys:frame", "sys:render", "sys:end"}));
}

TEST_F(RuntimeTest, DestroyInsideOwnCallbackAndDuringDispatchIsSafe) {
    Runtime rt;
    // Static because the methods of a local struct cannot use the automatic variables of the
    // function around it.
    static int frames = 0;
    struct SelfDestroyer : Engine::Component {
        void EveryFrame() override {
            ++frames;
            GetRuntime().Destroy(Object());
            GetRuntime().Destroy(Object());
        }
        // Asks for destruction once more while it is already under way, which must not start it
        // again.
        void OnDestruction() override { GetRuntime().Destroy(Object()); }
    };
    struct Killer : Engine::Component {
        SceneObject* victim = nullptr;
        void EveryFrame() override {
            // Cleared at once, because the victim no longer exists after this frame.
            if (victim) GetRuntime().Destroy(*victim), victim = nullptr;
        }
    };
    // Created before the victim, so that when components run in creation order the victim is
    // already marked when its own EveryFrame is due.
    auto& killer = rt.CreateObject("k").AddComponent<Killer>();
    SceneObject& victim = rt.CreateObject("v");
    victim.AddComponent<SelfDestroyer>();
    killer.victim = &victim;
    rt.Step(FRAME);
    EXPECT_EQ(frames, 1);  // destroyed objects still finish the frame
    EXPECT_EQ(rt.ActiveScene().Find("v"), nullptr);
    rt.Step(FRAME);
}

}  // namespace
