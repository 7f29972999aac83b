/*
 * Checks that a user interface which keeps drawing data between frames still draws correctly after
 * changes, and that it does not redo its tree walk needlessly. A small scene is stepped frame by
 * frame into a recording painter, and the recorded vertices are joined into one list per frame.
 * The first test compares a scene changed while running with a second one changed before its first
 * frame. The second test reads the system's rebuild counter around groups of changes. Both rely on
 * running a frame before the change, so that there is kept data that could go stale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/RecordingPainter2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vertex2D;
using namespace Engine::UI;

// A small HUD drawn through a recording painter: a panel with a label, a progress bar and a badge
// under a canvas group.
struct Hud {
    // Builds two branches under the canvas: the panel with the label and bar as children, and the
    // group with the badge. A change to the panel should therefore carry to the label and bar, and
    // a change to the group to the badge.
    Hud() {
        runtime = std::make_unique<Engine::Runtime>();
        ui = &runtime->AddSystem<UISystem>(*runtime);
        ui->SetScreenSize({1080.0f, 1920.0f});
        ui->SetPainter(&painter);
        SceneObject& root = runtime->CreateObject("Canvas");
        root.AddComponent<Canvas>();
        panel = &Element("Panel", root, {600.0f, 300.0f}, {0.0f, 400.0f}).AddComponent<Image>();
        panel->SetShape(ImageShape::RoundedRectangle);
        panel->SetColor(Color::FromBytes(40, 44, 60));
        label = &Element("Label", panel->Object(), {560.0f, 80.0f}, {0.0f, 80.0f}).AddComponent<Text>();
        label->SetText("Score 7");
        label->SetFontSize(48.0f);
        bar = &Element("Bar", panel->Object(), {500.0f, 40.0f}, {0.0f, -60.0f}).AddComponent<Image>();
        bar->SetFillMethod(FillMethod::Horizontal);
        bar->SetFillAmount(0.75f);
        bar->SetColor(Color::FromBytes(90, 200, 120));
        SceneObject& groupObject = Element("Group", root, {200.0f, 200.0f}, {0.0f, -300.0f});
        group = &groupObject.AddComponent<CanvasGroup>();
        badge = &Element("Badge", groupObject, {120.0f, 120.0f}).AddComponent<Image>();
        badge->SetShape(ImageShape::Circle);
        badge->SetColor(Color::FromBytes(230, 180, 40));
    }
    // Detaches the painter while the runtime, and with it the system behind ui, still exists.
    // Members are destroyed in reverse order, so the runtime goes before the painter declared
    // above it.
    ~Hud() { ui->SetPainter(nullptr); }

    // Gives the new object its rectangle before the caller adds a graphic to it. The offset
    // becomes the anchored position, relative to the parent.
    SceneObject& Element(const char* name, SceneObject& parent, Vector2 size, Vector2 offset = {0.0f, 0.0f}) {
        SceneObject& o = runtime->CreateObject(name, &parent.GetTransform());
        auto& rect = o.AddComponent<UIRect>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return o;
    }

    // One frame; the painter then holds what it drew.
    std::vector<Vertex2D> Frame() {
        // Draws pile up in the painter, so they are cleared first. Otherwise the list would also
        // hold the previous frame's vertices.
        painter.ClearDraws();
        runtime->Step(1.0f / 60.0f);
        std::vector<Vertex2D> all;
        // Vertices are joined in draw order, so two frames match when their elements are also
        // drawn in the same order.
        for (const auto& d : painter.Draws()) all.insert(all.end(), d.vertices.begin(), d.vertices.end());
        return all;
    }

    Engine::RecordingPainter2D painter;
    std::unique_ptr<Engine::Runtime> runtime;
    UISystem* ui = nullptr;
    Image* panel = nullptr;
    Text* label = nullptr;
    Image* bar = nullptr;
    CanvasGroup* group = nullptr;
    Image* badge = nullptr;
};

// Texture coordinates are left out: a glyph's place in the shared atlas depends on which glyphs
// came before it.
bool SameShape(const std::vector<Vertex2D>& a, const std::vector<Vertex2D>& b, std::string& why) {
    // Equal sizes are needed before the loop, which indexes b by the length of a. The reason is
    // written to why on a mismatch and left untouched on a match.
    if (a.size() != b.size()) {
        why = std::to_string(a.size()) + " vertices against " + std::to_string(b.size());
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Adds up the differences in position and colour, so small errors count together: 0.0006
        // in x and 0.0006 in y make 0.0012, which is over the 0.001 limit.
        const float d = std::fabs(a[i].x - b[i].x) + std::fabs(a[i].y - b[i].y) + std::fabs(a[i].r - b[i].r) +
                        std::fabs(a[i].g - b[i].g) + std::fabs(a[i].b - b[i].b) + std::fabs(a[i].a - b[i].a);
        if (d > 1e-3f) {
            why = "vertex " + std::to_string(i) + " differs";
            return false;
        }
    }
    return true;
}

struct RedrawCase {
    const char* name;
    // Runs once on the running HUD and once on the fresh one, so it must reach objects through its
    // argument and keep no state between calls.
    std::function<void(Hud&)> change;
    bool differsFromStart = true;  // false when the change ends where the HUD began
};

class UIRedrawTest : public ::testing::Test {
protected:
    // Console logging is a global switch. It is off for the length of each test and turned on
    // again by the destructor.
    UIRedrawTest() { Engine::Log::SetConsoleEnabled(false); }
    ~UIRedrawTest() override { Engine::Log::SetConsoleEnabled(true); }
};

// The UI keeps its draw list and each element's triangles between frames. After any change, what
// a running HUD draws must be what a HUD built with that change from the start draws.
TEST_F(UIRedrawTest, ChangedElementsDrawAsIfBuiltThatWay) {
    const RedrawCase cases[] = {
        {"label text", [](Hud& h) { h.label->SetText("Score 1234"); }},
        {"label size", [](Hud& h) { h.label->SetFontSize(30.0f); }},
        {"panel colour", [](Hud& h) { h.panel->SetColor(Color::FromBytes(200, 40, 40)); }},
        {"label alpha", [](Hud& h) { h.label->SetAlpha(0.4f); }},
        {"tint", [](Hud& h) { h.badge->SetTint(Color::FromBytes(128, 128, 128)); }},
        {"bar fill", [](Hud& h) { h.bar->SetFillAmount(0.2f); }},
        {"badge shape", [](Hud& h) { h.badge->SetShape(ImageShape::Ring); }},
        {"panel moved by its rectangle", [](Hud& h) { h.panel->Rect().SetAnchoredPosition({-100.0f, 500.0f}); }},
        {"panel moved by its transform", [](Hud& h) { h.panel->GetTransform().SetLocalPosition({50.0f, 200.0f, 0.0f}); }},
        {"panel resized", [](Hud& h) { h.panel->Rect().SetSizeDelta({800.0f, 400.0f}); }},
        {"panel scaled", [](Hud& h) { h.panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f}); }},
        {"bar deactivated", [](Hud& h) { h.bar->Object().SetActive(false); }},
        {"panel deactivated", [](Hud& h) { h.panel->Object().SetActive(false); }},
        {"badge image disabled", [](Hud& h) { h.badge->SetEnabled(false); }},
        {"bar shown again after a hidden frame", [](Hud& h) {
             // The frame in between draws the HUD without the bar. Without it the two calls would
             // cancel out before the system had drawn the hidden state.
             h.bar->Object().SetActive(false);
             h.Frame();
             h.bar->Object().SetActive(true);
         }, false},
        {"panel hidden, then its label changed and the panel shown", [](Hud& h) {
             h.panel->Object().SetActive(false);
             h.Frame();
             // The text changes while the label's parent is inactive, so the new text has to be
             // picked up when the panel comes back.
             h.label->SetText("Score 99");
             h.panel->Object().SetActive(true);
         }},
        {"group set to ignore the groups above, then faded", [](Hud& h) {
             // No other group sits above this one, so ignoring parents changes nothing visible by
             // itself. The fade that follows must still reach the badge.
             h.group->SetIgnoreParentGroups(true);
             h.group->SetAlpha(0.3f);
         }},
        {"group faded", [](Hud& h) { h.group->SetAlpha(0.5f); }},
        {"group disabled after a faded frame", [](Hud& h) {
             h.group->SetAlpha(0.25f);
             // Draws the badge at a quarter of its alpha, so that disabling the group has a faded
             // state to undo.
             h.Frame();
             h.group->SetEnabled(false);
         }, false},
        {"badge moved under the panel", [](Hud& h) { h.badge->GetTransform().SetParent(&h.panel->GetTransform(), false); }},
        {"image added", [](Hud& h) {
             h.Element("New", h.panel->Object(), {50.0f, 50.0f}, {200.0f, 0.0f}).AddComponent<Image>();
         }},
        {"label destroyed", [](Hud& h) { h.runtime->Destroy(h.label->Object()); }},
    };
    for (const RedrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hud live;
        // The first frame builds the kept data and the second is drawn from it, so before shows a
        // settled HUD.
        live.Frame();
        const std::vector<Vertex2D> before = live.Frame();
        c.change(live);
        live.Frame();  // a destruction lands at the end of the frame that asked for it
        const std::vector<Vertex2D> after = live.Frame();

        // Applies the change before the test runs a first frame, so in the cases that do not call
        // Frame themselves nothing from the starting state has been kept.
        Hud fresh;
        c.change(fresh);
        fresh.Frame();
        const std::vector<Vertex2D> expected = fresh.Frame();

        std::string why;
        // Guards against a change with no visible effect, for which the comparison below would
        // pass even if the system ignored it.
        if (c.differsFromStart) {
            EXPECT_FALSE(SameShape(before, expected, why)) << "the change shows";
        }
        EXPECT_TRUE(SameShape(after, expected, why)) << why;
    }
}

// A HUD that does not change is walked once; a change to its structure walks it once more, and a
// change that only moves, recolours, shows, hides or fades elements does not walk it at all.
TEST_F(UIRedrawTest, TheTreeIsWalkedOnlyWhenItsStructureChanges) {
    Hud hud;
    hud.Frame();
    // The count after the first frame is the baseline. The checks below compare against it, so
    // they do not depend on how many walks the first frame took.
    const int first = hud.ui->DrawListRebuilds();
    for (int i = 0; i < 30; ++i) hud.Frame();
    EXPECT_EQ(hud.ui->DrawListRebuilds(), first);
    for (int i = 0; i < 10; ++i) {
        hud.label->SetText("Score " + std::to_string(i));
        hud.panel->Rect().SetAnchoredPosition({static_cast<float>(i), 400.0f});
        hud.Frame();
    }
    EXPECT_EQ(hud.ui->DrawListRebuilds(), first);
    for (int i = 0; i < 10; ++i) {
        // The periods 2, 3, 4 and the rising alpha mix the states: at i = 0 the badge is active
        // while its group is disabled with alpha 0, and at i = 9 the badge is inactive under an
        // enabled group at 0.9.
        hud.badge->Object().SetActive(i % 2 == 0);
        hud.bar->SetEnabled(i % 3 != 0);
        hud.group->SetAlpha(0.1f * static_cast<float>(i));
        hud.group->SetEnabled(i % 4 != 0);
        hud.Frame();
    }
    EXPECT_EQ(hud.ui->DrawListRebuilds(), first);
    // Creating the object, its rectangle and its image between two frames must cost one walk
    // together. The second frame shows that the walk is not repeated.
    hud.Element("New", hud.panel->Object(), {50.0f, 50.0f}).AddComponent<Image>();
    hud.Frame();
    hud.Frame();
    EXPECT_EQ(hud.ui->DrawListRebuilds(), first + 1);
}

}  // namespace
