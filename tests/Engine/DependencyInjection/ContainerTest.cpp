/*
 * Checks how Container turns bindings into connected instances, and how overrides, parent
 * containers, templates and scene loads take part in that. Bindings are declared first, Build then
 * creates the instances and passes dependencies to their Construct methods, and Resolve reads the
 * result. The number returned by a clock serves as a tracer: where 42 or 7 turns up shows which
 * clock reached which object. Widgets also record what they had received by the time OnCreate ran.
 */
#include "Engine/DependencyInjection/Container.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "Engine/Core/Runtime.h"
#include "Engine/DependencyInjection/SceneContext.h"

namespace {

using Engine::Container;

// Shared by the tests of this file and filled by every Clock made, so a test that reads it has to
// clear it first.
std::vector<std::string> g_order;

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() = 0;
};
class ILogger {
public:
    virtual ~ILogger() = default;
};

// The Interfaces alias names the contracts for BindInterfacesTo, since C++ offers no way to list a
// class's bases.
class Clock : public IClock, public ILogger {
public:
    using Interfaces = Engine::Interfaces<IClock, ILogger>;
    Clock() { g_order.push_back("Clock()"); }
    int Now() override { return 42; }
};

class Service {
public:
    void Construct(IClock& clock) {
        g_order.push_back("Service.Construct");
        time = clock.Now();
    }
    int time = 0;
};

// Takes one dependency by reference and one by pointer, to cover both forms. The initial -1 in
// seen differs from the 0 of a Service that was not injected yet and from the clock's 42.
class UsesService {
public:
    void Construct(Service& service, IClock* clock) {
        g_order.push_back("UsesService.Construct");
        seen = service.time;
        clockSeen = clock != nullptr;
    }
    int seen = -1;
    bool clockSeen = false;
};

class NeedsMissing {
public:
    void Construct(ILogger&, Service&) {}
};

class FakeClock : public IClock {
public:
    int Now() override { return 7; }
};

TEST(Container, ContractsFollowTheBindingForm) {
    Container c;
    c.BindInterfacesTo<Clock>();
    c.Build();
    EXPECT_EQ(c.Resolve<IClock>().Now(), 42);
    // The two base parts of a Clock lie at different addresses, so the IClock is cast down to
    // Clock and up to ILogger before comparing. Equal addresses then mean that both contracts lead
    // to one instance.
    EXPECT_EQ(static_cast<void*>(&c.Resolve<ILogger>()), static_cast<void*>(static_cast<ILogger*>(
                                                              static_cast<Clock*>(&c.Resolve<IClock>()))));
    EXPECT_EQ(c.TryResolve<Clock>(), nullptr);  // interfaces only: the concrete type is not a contract
}

TEST(Container, EagerCreationInjectsDependenciesFirst) {
    g_order.clear();
    Container c;
    c.BindInterfacesAndSelfTo<UsesService>();  // bound first, but needs Service
    c.Bind<Service>();
    c.BindInterfacesTo<Clock>();
    c.Build();
    EXPECT_EQ(c.Resolve<UsesService>().seen, 42);
    EXPECT_TRUE(c.Resolve<UsesService>().clockSeen);
    // A single "Clock()" entry shows that both services received the same clock.
    EXPECT_EQ(g_order, (std::vector<std::string>{"Clock()", "Service.Construct", "UsesService.Construct"}));
}

TEST(Container, MissingBindingNamesRequesterAndMissingType) {
    Container c;
    // ILogger will be available through Clock, which leaves Service as the one dependency that
    // cannot be met.
    c.Bind<NeedsMissing>();
    c.BindInterfacesTo<Clock>();
    try {
        c.Build();
        FAIL() << "expected the build to fail";
    } catch (const Engine::InjectionError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("NeedsMissing"), std::string::npos) << what;
        EXPECT_NE(what.find("Service"), std::string::npos) << what;
    }
}

TEST(Container, ChildSeesParentAndOverridesReplaceServices) {
    Container parent;
    parent.BindInterfacesTo<Clock>();
    parent.Build();
    Container child(&parent);
    FakeClock fake;
    child.Override<IClock>(fake);
    child.Bind<Service>();
    child.Build();
    // 7 and not the parent's 42: the child's override wins over the inherited binding.
    EXPECT_EQ(child.Resolve<Service>().time, 7);
    EXPECT_EQ(parent.TryResolve<Service>(), nullptr);  // a parent never sees its children
}

class Widget : public Engine::Component {
public:
    void Construct(IClock& clock) { constructed = clock.Now(); }
    int constructed = 0;
    // Tells three outcomes apart: -1 if OnCreate never ran, 0 if it ran before Construct, 42 if
    // injection came first.
    int createdWith = -1;

protected:
    void OnCreate() override { createdWith = constructed; }
};

TEST(Container, TemplatesAreInjectedBeforeCreationCallbacks) {
    Engine::Runtime rt;
    Container c(nullptr, &rt.ActiveScene());
    c.BindInterfacesTo<Clock>();
    c.Build();
    Engine::SceneObject& parent = rt.CreateObject("parent");
    Engine::ObjectTemplate tmpl("w", [](Engine::SceneObject& o) {
        o.AddComponent<Widget>();
        o.GetTransform().SetLocalPosition({0, 1, 0});
    });
    Widget* w = c.Instantiate<Widget>(tmpl, &parent.GetTransform());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->constructed, 42);
    EXPECT_EQ(w->createdWith, 42);
    EXPECT_EQ(w->GetTransform().Parent(), &parent.GetTransform());
}

// Every instance lives in one buffer, so a new one takes the address of the one destroyed
// before it, as the allocator often does in a real game.
class Recycled : public Engine::Component {
public:
    static void* operator new(std::size_t size) {
        EXPECT_LE(size, sizeof(storage));
        return storage;
    }
    // Does nothing because the storage is static. At most one instance may exist at a time, as a
    // second would be built over the first.
    static void operator delete(void*) {}
    void Construct(IClock& clock) { constructed = clock.Now(); }
    int constructed = 0;

private:
    alignas(std::max_align_t) static inline unsigned char storage[1024];
};

TEST(Container, AComponentAtTheAddressOfADestroyedOneIsInjectedToo) {
    Engine::Runtime rt;
    Container c(nullptr, &rt.ActiveScene());
    c.BindInterfacesTo<Clock>();
    c.Build();
    Engine::ObjectTemplate tmpl("r", [](Engine::SceneObject& o) { o.AddComponent<Recycled>(); });
    const void* first = nullptr;
    for (int life = 0; life < 3; ++life) {
        Recycled* r = c.Instantiate<Recycled>(tmpl, nullptr);
        ASSERT_NE(r, nullptr);
        if (!first) first = r;
        ASSERT_EQ(static_cast<const void*>(r), first);  // the fixture's premise: the same address again
        // A container that remembered injected components by address would take the second life
        // for one already served and leave this at 0.
        EXPECT_EQ(r->constructed, 42) << "life " << life;
        rt.Destroy(r->Object());
        // Destroy only marks the object. The Step carries it out and so frees the buffer for the
        // next life.
        rt.Step(0.016f);
    }
}

class Installer : public Engine::ComponentInstaller {
public:
    void InstallBindings() override { BindInterfacesTo<Clock>(); }
};

TEST(Container, SceneContextInjectsPlacedComponentsFromItsScope) {
    Engine::Runtime rt;
    Engine::SceneObject& project = rt.CreateObject("project");
    auto& projectContext = project.AddComponent<Engine::ProjectContext>();
    projectContext.AddInstaller(project.AddComponent<Installer>());
    // Built before the scene is loaded, so the clock is there when the widget needs it. The
    // scene's builder adds the widget without touching a container.
    projectContext.Build();
    rt.RegisterScene("S", [](Engine::Scene& s) { s.CreateObject("w").AddComponent<Widget>(); });
    rt.LoadSceneNow("S");
    auto* w = rt.ActiveScene().FindComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->constructed, 42);
    EXPECT_EQ(w->createdWith, 42);
}

}  // namespace
