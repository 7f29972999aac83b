/*
 * Tests which element, if any, gets a pointer press, and where the later drag and release go. Most
 * tests send pointer calls straight to the UI system and compare the order of entries in a shared
 * text log, written by recorder components on the elements. Others ask the raycast directly or
 * listen to the world events that fire when a press hits nothing. Two overlapping images, set up
 * before each test, give a known winner at the screen centre. Tests that need a clean or different
 * runtime rebuild it and call the setup again.
 */
#include <functional>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Text.h"
#include "UITestFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::CanvasGroup;
using Engine::UI::PointerEventData;
using UITest::UIFixture;

// Logs every pointer event it receives as "name:kind".
class Recorder : public Engine::Component,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IDragHandler,
                 public Engine::UI::IPointerUpHandler,
                 public Engine::UI::IPointerClickHandler {
public:
    // Keeps pointers to the caller's log and optional event list and writes to them from the
    // handlers, so both must be alive whenever pointer events are sent.
    Recorder(std::string name, std::vector<std::string>& log, std::vector<PointerEventData>* events = nullptr)
        : _name(std::move(name)), _log(&log), _events(events) {}
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }

private:
    void Note(const char* kind, const PointerEventData& e) {
        // The log takes the name and kind, such as "B:down", which is enough to check order and
        // receiver. The full event is copied when a test wants positions and deltas.
        _log->push_back(_name + ":" + kind);
        if (_events) _events->push_back(e);
    }
    std::string _name;
    std::vector<std::string>* _log;
    std::vector<PointerEventData>* _events;
};

using Log = std::vector<std::string>;

class UIRoutingTest : public UIFixture {
protected:
    // Two overlapping 200 x 200 images at the screen centre; B is the later sibling (on top).
    void SetUp() override {
        // Also called by tests that replace the runtime. It points a and b at the new images, so
        // canvasObject must already belong to the new runtime.
        a = &ImageElement("A", Root(), {200.0f, 200.0f});
        b = &ImageElement("B", Root(), {200.0f, 200.0f});
        a->Object().AddComponent<Recorder>("A", log);
        b->Object().AddComponent<Recorder>("B", log);
    }
    // Presses and releases pointer 1 at the same point with no drag between.
    void Tap(Vector2 p) {
        ui->HandlePointerDown(1, p);
        ui->HandlePointerUp(1, p);
    }

    Log log;
    Engine::UI::Image* a = nullptr;
    Engine::UI::Image* b = nullptr;
};

TEST_F(UIRoutingTest, TopmostBlockingElementReceivesThePress) {
    Tap(CENTER);
    EXPECT_EQ(log, (Log{"B:down", "B:up", "B:click"}));
    EXPECT_EQ(ui->Raycast(CENTER), b);
    // The images reach 100 pixels from the centre, so a point 150 to the right misses both.
    EXPECT_EQ(ui->Raycast(CENTER + Vector2(150.0f, 0.0f)), nullptr);

    // A child draws over its parent but under its parent's later siblings.
    ImageElement("AChild", &a->GetTransform(), {50.0f, 50.0f});
    EXPECT_EQ(ui->Raycast(CENTER), b);
    auto& bChild = ImageElement("BChild", &b->GetTransform(), {50.0f, 50.0f});
    EXPECT_EQ(ui->Raycast(CENTER), &bChild);
}

// One way to alter the upper image B, and the name of the element that should then get a press at
// the centre: "B" if it still catches the pointer, "A" if it lets it through.
struct CoverCase {
    const char* name;
    std::function<void(Engine::UI::Image& top)> setUp;
    const char* receiver;
};

TEST_F(UIRoutingTest, WhatLetsThePointerThroughToTheElementBelow) {
    const CoverCase cases[] = {
        {"untouched", [](Engine::UI::Image&) {}, "B"},
        {"group that does not block", [](Engine::UI::Image& top) { top.Object().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, "A"},
        {"hidden panel group", [](Engine::UI::Image& top) {
             // Sets the three group properties together. The last two cases of the table show that
             // zero alpha or a non-interactable group alone still blocks, so it is the raycast
             // setting that lets the press through.
             auto& g = top.Object().AddComponent<CanvasGroup>();
             g.SetAlpha(0.0f);
             g.SetInteractable(false);
             g.SetBlocksRaycasts(false);
         }, "A"},
        {"inactive object", [](Engine::UI::Image& top) { top.Object().SetActive(false); }, "A"},
        {"not a raycast target", [](Engine::UI::Image& top) { top.SetRaycastTarget(false); }, "A"},
        {"disabled image", [](Engine::UI::Image& top) { top.SetEnabled(false); }, "A"},
        {"fully transparent image still catches", [](Engine::UI::Image& top) { top.SetAlpha(0.0f); }, "B"},
        {"transparent but blocking group", [](Engine::UI::Image& top) { top.Object().AddComponent<CanvasGroup>().SetAlpha(0.0f); }, "B"},
        {"non-interactable but blocking group", [](Engine::UI::Image& top) { top.Object().AddComponent<CanvasGroup>().SetInteractable(false); }, "B"},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case alters B for good, so it gets its own runtime. The old one is destroyed first,
        // and ui, canvasObject and canvas are pointed at the new one before SetUp uses them.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        ui = &runtime->AddSystem<Engine::UI::UISystem>(*runtime);
        ui->SetScreenSize(SCREEN);
        canvasObject = &runtime->CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Engine::UI::Canvas>();
        log.clear();
        SetUp();
        c.setUp(*b);
        ui->HandlePointerDown(1, CENTER);
        // Stops the test here if nobody got the press, since front() on an empty log is undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), std::string(c.receiver) + ":down");
    }
}

TEST_F(UIRoutingTest, GroupOnAParentAppliesToItsWholeSubtree) {
    auto& panel = Element("Panel", Root(), {400.0f, 400.0f});
    auto& inner = ImageElement("Inner", &panel.GetTransform(), {100.0f, 100.0f});
    inner.Object().AddComponent<Recorder>("Inner", log);
    ASSERT_EQ(ui->Raycast(CENTER), &inner);
    // The group sits on the parent, which has no image of its own. Inner stops catching the
    // pointer, and the next element under that point is B.
    panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(ui->Raycast(CENTER), b);
    // A group below cannot turn blocking back on unless it ignores the groups above it.
    auto& own = inner.Object().AddComponent<CanvasGroup>();
    EXPECT_EQ(ui->Raycast(CENTER), b);
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(ui->Raycast(CENTER), &inner);
}

TEST_F(UIRoutingTest, DragAndUpGoToThePressedElementWhereverThePointerGoes) {
    std::vector<PointerEventData> events;
    // C is centred on (840, 960) and reaches 50 pixels each way, so it is clear of B, whose right
    // edge is at x = 640.
    auto& c = ImageElement("C", Root(), {100.0f, 100.0f}, {300.0f, 0.0f});
    c.Object().AddComponent<Recorder>("C", log, &events);
    const Vector2 press = CENTER + Vector2(300.0f, 0.0f);
    ui->HandlePointerDown(3, press);
    ui->HandlePointerDrag(3, press + Vector2(-200.0f, 10.0f));  // now over B
    ui->HandlePointerDrag(3, press + Vector2(-300.0f, 30.0f));
    ui->HandlePointerUp(3, press + Vector2(-300.0f, 30.0f));
    EXPECT_EQ(log, (Log{"C:down", "C:drag", "C:drag", "C:up"}));  // released off C: no click
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointerId, 3);
    EXPECT_EQ(events[0].delta, Vector2(0.0f));
    // The delta is measured from the previous event, not from the press: x goes from -200 to -300
    // and y from 10 to 30, giving (-100, 20).
    EXPECT_EQ(events[2].delta, Vector2(-100.0f, 20.0f));
    EXPECT_EQ(events[2].position, press + Vector2(-300.0f, 30.0f));
    for (const auto& e : events) EXPECT_EQ(e.pressPosition, press);
    EXPECT_FALSE(ui->IsPointerDown(3));
}

TEST_F(UIRoutingTest, PressesThatHitNothingFallThroughToTheWorld) {
    std::vector<std::string> world;
    struct Listener {
        std::vector<std::string>* out;
    } listener{&world};
    using Handler = Engine::Delegate<const PointerEventData&>;
    ui->OnWorldPointerDown.Add(Handler::FromFunctor(&listener, [&](const PointerEventData& e) {
        world.push_back("down " + std::to_string(static_cast<int>(e.position.x)));
    }));
    ui->OnWorldPointerDrag.Add(Handler::FromFunctor(&listener, [&](const PointerEventData& e) {
        world.push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }));
    ui->OnWorldPointerUp.Add(Handler::FromFunctor(&listener, [&](const PointerEventData&) { world.push_back("up"); }));

    // The point (100, 100) is well outside A and B, so the world owns this pointer until its
    // release. The drag to x = 540 reports a delta of 540 - 100 = 440.
    ui->HandlePointerDown(1, {100.0f, 100.0f});
    ui->HandlePointerDrag(1, CENTER);  // moving over an element later does not hand it the pointer
    ui->HandlePointerUp(1, CENTER);
    EXPECT_EQ(world, (std::vector<std::string>{"down 100", "drag 440", "up"}));
    EXPECT_TRUE(log.empty());

    // A blocking element without handlers swallows the press: nothing reaches the world.
    world.clear();
    // The offset from the centre puts the backdrop at (540 - 400, 960 - 800) = (140, 160), the
    // point tapped below.
    ImageElement("Backdrop", Root(), {100.0f, 100.0f}, {-400.0f, -800.0f});
    Tap({140.0f, 160.0f});
    EXPECT_TRUE(world.empty());
}

TEST_F(UIRoutingTest, HandlersAreFoundOnTheHitElementsParents) {
    auto& card = Element("Card", Root(), {300.0f, 300.0f}, {0.0f, 500.0f});
    card.AddComponent<Recorder>("Card", log);
    ImageElement("Icon", &card.GetTransform(), {100.0f, 100.0f});
    auto& label = Element("Label", &card.GetTransform(), {300.0f, 50.0f}).AddComponent<Engine::UI::Text>();
    label.SetText("Title");
    // The tap hits the icon, which has no handlers, so the events climb to the card. The card has
    // no image and could not be hit by itself.
    Tap(CENTER + Vector2(0.0f, 500.0f));
    EXPECT_EQ(log, (Log{"Card:down", "Card:up", "Card:click"}));
    // Text does not catch pointers by default, so it does not stand between the card and a finger.
    EXPECT_NE(ui->Raycast(CENTER + Vector2(140.0f, 500.0f)), &label);
}

TEST_F(UIRoutingTest, PointersAreTrackedSeparately) {
    auto& c = ImageElement("C", Root(), {100.0f, 100.0f}, {300.0f, 0.0f});
    c.Object().AddComponent<Recorder>("C", log);
    // Two presses overlap in time and the second ends first. Each pointer keeps its own target,
    // and the small drag of pointer 1 does not cost it the click, as it is released over B.
    ui->HandlePointerDown(1, CENTER);
    ui->HandlePointerDown(2, CENTER + Vector2(300.0f, 0.0f));
    ui->HandlePointerDrag(1, CENTER + Vector2(5.0f, 0.0f));
    ui->HandlePointerUp(2, CENTER + Vector2(300.0f, 0.0f));
    ui->HandlePointerUp(1, CENTER);
    EXPECT_EQ(log, (Log{"B:down", "C:down", "B:drag", "C:up", "C:click", "B:up", "B:click"}));
}

TEST_F(UIRoutingTest, HigherSortOrderCanvasIsOnTopWhateverTheCreationOrder) {
    SceneObject& overlayObject = runtime->CreateObject("Overlay");
    auto& overlay = overlayObject.AddComponent<Engine::UI::Canvas>();
    auto& cover = ImageElement("Cover", &overlayObject.GetTransform(), {50.0f, 50.0f});
    EXPECT_EQ(ui->Raycast(CENTER), &cover);  // same order: the later canvas is on top
    // An order below the default puts the overlay under the first canvas. Lowering that one to -2
    // then brings the overlay back on top, as -1 is the higher of the two.
    overlay.SetSortOrder(-1);
    EXPECT_EQ(ui->Raycast(CENTER), b);
    canvas->SetSortOrder(-2);
    EXPECT_EQ(ui->Raycast(CENTER), &cover);
}

TEST_F(UIRoutingTest, DestroyingThePressedElementMidPressIsHarmless) {
    ui->HandlePointerDown(1, CENTER);
    runtime->Destroy(b->Object());
    // The frame completes the destruction while pointer 1 is still down. The drag and release that
    // follow have no target left and must add nothing to the log.
    runtime->Step(1.0f / 60.0f);
    ui->HandlePointerDrag(1, CENTER + Vector2(1.0f, 0.0f));
    ui->HandlePointerUp(1, CENTER);
    EXPECT_EQ(log, (Log{"B:down"}));
}

TEST_F(UIRoutingTest, InputPointerEventsReachTheUIOnceInstalled) {
    // Replaces the fixture's runtime with one that also has an input system, so events can enter
    // through the input instead of direct calls.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    auto& input = runtime->AddSystem<Engine::Input>();
    ui = &Engine::UI::UISystem::Install(*runtime);
    EXPECT_EQ(&Engine::UI::UISystem::Install(*runtime), ui);  // once per runtime
    ui->SetScreenSize(SCREEN);
    canvasObject = &runtime->CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Engine::UI::Canvas>();
    log.clear();
    SetUp();
    input.InjectPointerDown(1, CENTER);
    // A move of 20 pixels stays inside B, so the release still counts as a click.
    input.InjectPointerMove(1, CENTER + Vector2(20.0f, 0.0f));
    input.InjectPointerUp(1, CENTER + Vector2(20.0f, 0.0f));
    EXPECT_TRUE(log.empty());  // applied at the start of the next frame
    // One step delivers the three queued events in the order they were injected, and the move of a
    // pressed pointer arrives as a drag.
    runtime->Step(1.0f / 60.0f);
    EXPECT_EQ(log, (Log{"B:down", "B:drag", "B:up", "B:click"}));
}

}  // namespace
