/*
 * Checks how UI rectangles turn anchors, pivot, anchored position and size delta into a size and a
 * place, and how a moved transform becomes an anchored position again. Children are built in a 400
 * x 200 panel centred at screen (640, 1010), so its top-right corner is (200, 100) in local terms.
 * Size changes place the affected subtree at once, while `UpdateLayout` picks up transforms moved
 * by code and objects shown since the last pass. Further tests convert screen points to local ones
 * and fit the canvas to different screens.
 */
#include <cmath>

#include "Engine/Core/Math.h"
#include "UITestFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::UIRect;
using UITest::UIFixture;

// Copies both arguments first, so an expression with side effects runs once, and the `do`/`while
// (0)` makes the whole a single statement. The failure text names the axis and the expression.
#define EXPECT_VEC2_NEAR(actual, expected)                          \
    do {                                                            \
        const Vector2 a_ = (actual), e_ = (expected);               \
        EXPECT_NEAR(a_.x, e_.x, 1e-3f) << "x of " #actual;          \
        EXPECT_NEAR(a_.y, e_.y, 1e-3f) << "y of " #actual;          \
    } while (0)

class UIRectTest : public UIFixture {
protected:
    // A 400 x 200 panel whose centre is at screen (640, 1010).
    void SetUp() override { panel = &Element("Panel", Root(), {400.0f, 200.0f}, {100.0f, 50.0f}).GetComponent<UIRect>()->Object(); }
    UIRect& PanelRect() { return *panel->GetComponent<UIRect>(); }
    // Takes the position before the size, as the rows of the layout table do, but applies the
    // position last.
    UIRect& Child(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
        auto& rect = runtime->CreateObject("Child", &panel->GetTransform()).AddComponent<UIRect>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    Engine::SceneObject* panel = nullptr;
};

// The size is the anchor span times the panel's size, plus `sizeDelta`. `local` is the pivot
// measured from the panel's centre: the point at `pivot` within the anchor box, plus `position`.
// `bottomLeft` is in screen pixels.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vector2 size, local, bottomLeft;
};

TEST_F(UIRectTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    // Worked through for the last row: 400 - 10 by 200 - 10 gives 390 x 190. Pivot (0, 1) picks
    // the top-left of the anchor box, (-200, 100), and (5, -5) moves it to (-195, 95). The
    // bottom-left is then 640 - 195 = 445 and 1010 + 95 - 190 = 915.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 30}, {50, 30}, {0, 0}, {615, 995}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {50, 30}, {-190, -80}, {450, 930}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 30}, {50, 30}, {190, 80}, {780, 1060}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {0, 0}, {450, 930}},
        {"horizontal strip", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 30}, {400, 30}, {0, 10}, {440, 1020}},
        {"stretched, pivot top-left", {0, 0}, {1, 1}, {0, 1}, {5, -5}, {-10, -10}, {390, 190}, {-195, 95}, {445, 915}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UIRect& rect = Child(c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        EXPECT_VEC2_NEAR(rect.Size(), c.size);
        EXPECT_VEC2_NEAR(Vector2(rect.GetTransform().LocalPosition()), c.local);
        // Corner 0 is the bottom-left one and corner 2 the top-right one.
        EXPECT_VEC2_NEAR(Vector2(rect.WorldCorners()[0]), c.bottomLeft);
        EXPECT_VEC2_NEAR(Vector2(rect.WorldCorners()[2]), c.bottomLeft + c.size);
        runtime->Destroy(rect.Object());
        runtime->Step(0.0f);
    }
}

// A slider's fill changes anchors every hit: only that subtree may need placing again, or every
// health bar on the HUD is laid out once more each frame.
TEST_F(UIRectTest, AResizeLeavesRectanglesOutsideItsSubtreeCurrent) {
    UIRect& corner = Child({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    UIRect& inner = runtime->CreateObject("Inner", &corner.GetTransform()).AddComponent<UIRect>();
    inner.SetAnchors({0, 0}, {0, 0});
    inner.SetAnchoredPosition({5, 5});
    UIRect& other = *Element("Other", Root(), {100.0f, 100.0f}, {-300.0f, 0.0f}).GetComponent<UIRect>();
    UIRect& otherChild = *Element("OtherChild", &other.GetTransform(), {20.0f, 20.0f}, {10.0f, 0.0f}).GetComponent<UIRect>();
    // Settles the layout first; the checks after the resize mean something only if these
    // rectangles were current before it.
    ui->UpdateLayout();
    ASSERT_TRUE(other.LayoutCurrent());
    ASSERT_TRUE(otherChild.LayoutCurrent());

    // No layout pass runs between the two resizes and the checks below, so a current layout is the
    // setters' own doing.
    PanelRect().SetSizeDelta({600.0f, 300.0f});
    corner.SetSizeDelta({80.0f, 60.0f});
    EXPECT_TRUE(other.LayoutCurrent());
    EXPECT_TRUE(otherChild.LayoutCurrent());
    // The changed subtree is placed at once, down to the grandchild.
    EXPECT_TRUE(inner.LayoutCurrent());
    // The panel's half size is now (300, 150), less the margin of 10. `inner` hangs from the
    // corner's bottom-left, which lies at (-80, -60) from its top-right pivot, and (5, 5) brings
    // it to (-75, -55).
    EXPECT_VEC2_NEAR(Vector2(corner.GetTransform().LocalPosition()), Vector2(290.0f, 140.0f));
    EXPECT_VEC2_NEAR(Vector2(inner.GetTransform().LocalPosition()), Vector2(-75.0f, -55.0f));
    const Vector2 otherPlace(otherChild.GetTransform().Position());
    ui->UpdateLayout();
    EXPECT_VEC2_NEAR(Vector2(inner.GetTransform().LocalPosition()), Vector2(-75.0f, -55.0f));
    EXPECT_VEC2_NEAR(Vector2(otherChild.GetTransform().Position()), otherPlace);
}

// A frame's layout looks only at what was moved by code or shown since the last one: each of these
// must still be placed, and one destroyed while waiting must be forgotten.
TEST_F(UIRectTest, AFrameLayoutPlacesWhatWasMovedOrShownSince) {
    Engine::SceneObject& drawer = runtime->CreateObject("Drawer", &panel->GetTransform());
    drawer.AddComponent<UIRect>();
    // Hidden before its children exist, so none of them has been visible when the first passes
    // run.
    drawer.SetActive(false);
    UIRect& movedWhileHidden = runtime->CreateObject("MovedWhileHidden", &drawer.GetTransform()).AddComponent<UIRect>();
    UIRect& neverPlaced = runtime->CreateObject("NeverPlaced", &drawer.GetTransform()).AddComponent<UIRect>();
    UIRect& moved = Child({1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    UIRect& doomed = runtime->CreateObject("Doomed", &drawer.GetTransform()).AddComponent<UIRect>();
    runtime->Step(1.0f / 60.0f);
    // These passes use up what creating the objects left pending, so the count read next is a
    // steady base.
    ui->UpdateLayout();
    ui->UpdateLayout();
    const int rebuilds = ui->DrawListRebuilds();

    moved.GetTransform().SetLocalPosition({150.0f, 60.0f, 0.0f});
    movedWhileHidden.GetTransform().SetLocalPosition({-30.0f, 20.0f, 0.0f});
    ui->UpdateLayout();
    // An unchanged count shows that moves are handled without rebuilding the draw list.
    ASSERT_EQ(ui->DrawListRebuilds(), rebuilds) << "a frame in which nothing but moves happened";
    EXPECT_TRUE(moved.LayoutCurrent());
    EXPECT_FALSE(movedWhileHidden.LayoutCurrent()) << "hidden: placed when shown";
    // The top-right anchor lies at (200, 100), and (150, 60) less that is (-50, -40).
    EXPECT_VEC2_NEAR(moved.AnchoredPosition(), Vector2(-50.0f, -40.0f));
    EXPECT_VEC2_NEAR(Vector2(moved.GetTransform().LocalPosition()), Vector2(150.0f, 60.0f));

    // Hidden, so still waiting to be placed when its object goes: no layout may reach it after.
    doomed.GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    runtime->Destroy(doomed.Object());
    runtime->Step(1.0f / 60.0f);
    ui->UpdateLayout();

    // Nothing is moved here: becoming visible must be enough to get the waiting children placed.
    drawer.SetActive(true);
    ui->UpdateLayout();
    EXPECT_TRUE(movedWhileHidden.LayoutCurrent());
    EXPECT_VEC2_NEAR(movedWhileHidden.AnchoredPosition(), Vector2(-30.0f, 20.0f));
    EXPECT_TRUE(neverPlaced.LayoutCurrent());
}

TEST_F(UIRectTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    UIRect& corner = Child({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    UIRect& fill = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    PanelRect().SetSizeDelta({600.0f, 300.0f});
    EXPECT_VEC2_NEAR(Vector2(corner.GetTransform().LocalPosition()), Vector2(290.0f, 140.0f));
    // Spread anchors keep the margins, not the size: 600 - 20 by 300 - 20. The corner child keeps
    // its anchored position and lets its local one change.
    EXPECT_VEC2_NEAR(fill.Size(), Vector2(580.0f, 280.0f));
    EXPECT_VEC2_NEAR(corner.AnchoredPosition(), Vector2(-10.0f, -10.0f));
}

TEST_F(UIRectTest, MovingTheTransformBecomesTheNewAnchoredPosition) {
    UIRect& corner = Child({1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    corner.GetTransform().SetPosition({800.0f, 1100.0f, 0.0f});  // a follower placing it by screen pixel
    // Screen (800, 1100) is (160, 90) from the panel's centre; less the anchor at (200, 100), that
    // is (-40, -10).
    EXPECT_VEC2_NEAR(corner.AnchoredPosition(), Vector2(-40.0f, -10.0f));
    PanelRect().SetSizeDelta({600.0f, 300.0f});
    // The anchor has moved to screen (940, 1160), and the offset of (-40, -10) still holds.
    EXPECT_VEC2_NEAR(Vector2(corner.GetTransform().Position()), Vector2(900.0f, 1150.0f));
    // A frame's layout pass keeps the place too.
    runtime->Step(1.0f / 60.0f);
    EXPECT_VEC2_NEAR(Vector2(corner.GetTransform().Position()), Vector2(900.0f, 1150.0f));
}

TEST_F(UIRectTest, SetSizeAccountsForStretchedAnchors) {
    UIRect& strip = Child({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 30});
    strip.SetSize({300.0f, 40.0f});
    // The anchors already supply 400 of width, so the delta is 300 - 400 = -100. They span no
    // height, so 40 stays 40.
    EXPECT_VEC2_NEAR(strip.SizeDelta(), Vector2(-100.0f, 40.0f));
    EXPECT_VEC2_NEAR(strip.Size(), Vector2(300.0f, 40.0f));
}

TEST_F(UIRectTest, ScreenPointToLocalFollowsRotationScaleAndPivot) {
    UIRect& rect = PanelRect();
    Vector2 local;
    ASSERT_TRUE(rect.ScreenPointToLocal({660.0f, 1000.0f}, local));
    EXPECT_VEC2_NEAR(local, Vector2(20.0f, -10.0f));

    // Turned a quarter left and doubled: local x runs up the screen, local y to the left.
    rect.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    rect.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // 20 pixels up, halved by the scale, is 10 along local x.
    ASSERT_TRUE(rect.ScreenPointToLocal({640.0f, 1030.0f}, local));
    EXPECT_VEC2_NEAR(local, Vector2(10.0f, 0.0f));
    ASSERT_TRUE(rect.ScreenPointToLocal({620.0f, 1010.0f}, local));
    EXPECT_VEC2_NEAR(local, Vector2(0.0f, 10.0f));
    // Turned and doubled, the panel reaches 400 pixels up and 200 sideways from its centre. This
    // point is 290 up, the next one 260 to the right.
    EXPECT_TRUE(rect.Contains({640.0f, 1300.0f}));
    EXPECT_FALSE(rect.Contains({900.0f, 1010.0f}));  // inside if it were not turned

    // A pivot at the corner makes that corner the local origin.
    rect.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    rect.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    rect.SetPivot({0.0f, 0.0f});
    // Changing the pivot leaves the transform at (640, 1010) and shifts the rectangle around it.
    ASSERT_TRUE(rect.ScreenPointToLocal({650.0f, 1020.0f}, local));
    EXPECT_VEC2_NEAR(local, Vector2(10.0f, 10.0f));
    EXPECT_VEC2_NEAR(rect.Rect().Min(), Vector2(0.0f, 0.0f));

    // Scaled to nothing, it cannot convert or contain anything.
    rect.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    // A zero scale has no inverse, so the conversion must report failure through its result.
    EXPECT_FALSE(rect.ScreenPointToLocal({640.0f, 1010.0f}, local));
    EXPECT_FALSE(rect.Contains({640.0f, 1010.0f}));
}

struct ScaleCase {
    const char* name;
    Vector2 screen;
    Engine::UI::ScreenMatchMode mode;
    float scale;
    Vector2 canvasSize;
};

TEST_F(UIRectTest, ScreenCanvasScalesTheReferenceResolutionToTheScreen) {
    using Engine::UI::ScreenMatchMode;
    // The two candidate scales are width / 1080 and height / 1920. Shrink takes the smaller,
    // Expand the larger, and the match modes a fixed one. The canvas size is the screen divided by
    // the scale: for the square with Shrink, 1080 / 1920 = 0.5625 and 1080 / 0.5625 = 1920.
    const ScaleCase cases[] = {
        {"reference screen", {1080, 1920}, ScreenMatchMode::Shrink, 1.0f, {1080, 1920}},
        {"half size", {540, 960}, ScreenMatchMode::Shrink, 0.5f, {1080, 1920}},
        {"square, shrink", {1080, 1080}, ScreenMatchMode::Shrink, 0.5625f, {1920, 1920}},
        {"narrow, shrink", {720, 1920}, ScreenMatchMode::Shrink, 2.0f / 3.0f, {1080, 2880}},
        {"square, expand", {1080, 1080}, ScreenMatchMode::Expand, 1.0f, {1080, 1080}},
        {"narrow, match width", {720, 1920}, ScreenMatchMode::MatchWidth, 2.0f / 3.0f, {1080, 2880}},
        {"narrow, match height", {720, 1920}, ScreenMatchMode::MatchHeight, 1.0f, {720, 1920}},
    };
    UIRect& corner = Child({1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    // Anchors are measured against the parent, so the child moves from the panel to the canvas to
    // follow the screen's corner.
    corner.GetTransform().SetParent(Root(), false);
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui->SetScreenSize(c.screen);
        canvas->SetMatchMode(c.mode);
        ui->UpdateLayout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        EXPECT_VEC2_NEAR(canvas->Rect().Size(), c.canvasSize);
        // The corner element touches the screen's top-right corner and keeps its reference size.
        const auto corners = corner.WorldCorners();
        EXPECT_VEC2_NEAR(Vector2(corners[2]), c.screen);
        EXPECT_NEAR(corners[2].x - corners[0].x, 100.0f * c.scale, 1e-3f);
        // The centre of the canvas is the centre of the screen.
        EXPECT_VEC2_NEAR(Vector2(canvas->GetTransform().Position()), c.screen * 0.5f);
    }
}

TEST_F(UIRectTest, TemplatePlacedByTransformKeepsThatPlace) {
    auto& o = runtime->CreateObject("Placed", &panel->GetTransform());
    // Set before the `UIRect` exists, so the component has to take this place over instead of
    // imposing its own.
    o.GetTransform().SetLocalPosition({30.0f, 40.0f, 0.0f});
    auto& rect = o.AddComponent<UIRect>();
    ui->UpdateLayout();
    EXPECT_VEC2_NEAR(Vector2(o.GetTransform().LocalPosition()), Vector2(30.0f, 40.0f));
    EXPECT_VEC2_NEAR(rect.AnchoredPosition(), Vector2(30.0f, 40.0f));
}

}  // namespace
