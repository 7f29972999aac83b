/*
 * Builds the sandbox's screen UI in code and returns the SandboxHud that runs it. Build makes a
 * canvas root with a bar along the top edge and a panel along the bottom one. Element creates each
 * child with a rectangle described by a Place, and Shape or Label then adds the visible part.
 * Pointers to the live widgets are gathered on the way, so the SandboxHud that needs them is added
 * last.
 */
#include "Game/Frontend/Sandbox/SandboxHudBuilder.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Frontend/Sandbox/SandboxHud.h"

namespace Game {
namespace {

using Engine::Color;
using Engine::Vector2;
using namespace Engine::UI;

const Color PANEL = Color::FromBytes(12, 14, 26, 200);
const Color LABEL = Color::FromBytes(240, 242, 250);
const Color SOFT_LABEL = Color::FromBytes(150, 200, 255);
const Color TRACK = Color::FromBytes(58, 62, 84);
const Color FILL = Color::FromBytes(80, 200, 255);
const Color BUTTON = Color::FromBytes(255, 140, 50);
const Color BUTTON_LABEL = Color::FromBytes(30, 20, 24);

// Where a rectangle sits in its parent. Anchors are shares of the parent's size, with y 1 at the
// top; sizeDelta is added to the span between them, so with equal anchors it is the size itself.
// The brace lists below rely on the field order: anchorMin, anchorMax, pivot, position, sizeDelta.
struct Place {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 position{0.0f};
    Vector2 sizeDelta{100.0f};
};

Engine::SceneObject& Element(Engine::Scene& scene, const char* name, Engine::SceneObject& parent, const Place& place) {
    Engine::SceneObject& o = scene.CreateObject(name, &parent.GetTransform());
    auto& rect = o.AddComponent<UIRect>();
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.position);
    return o;
}

Image& Shape(Engine::SceneObject& o, ImageShape shape, const Color& color, float cornerRadius = 0.0f) {
    auto& image = o.AddComponent<Image>();
    image.SetShape(shape);
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    return image;
}

// Wrapping is off, so a text that grows, such as a rising contact count, stays on one line.
Text& Label(Engine::SceneObject& o, float size, const Color& color, HorizontalAlignment alignment) {
    auto& text = o.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(alignment, VerticalAlignment::Middle);
    text.SetWordWrap(false);
    return text;
}

// A full-width stretch at the top or bottom edge of the parent, with margins.
Place EdgeBar(bool top, float height, float margin) {
    // The pivot lies on the same edge as the anchors, so the bar extends inwards from its margin.
    // EdgeBar(true, 170, 30) gives position y -30 and a size delta of -60 by 170: 30 units free on
    // the left, the right and above.
    const float edge = top ? 1.0f : 0.0f;
    return {{0.0f, edge}, {1.0f, edge}, {0.5f, edge}, {0.0f, top ? -margin : margin}, {-2.0f * margin, height}};
}

// A share [from, to] of the parent's width, full height, with a horizontal inset.
Place Column(float from, float to, float inset) {
    // The centred pivot splits the size delta evenly: an inset of 40 gives -80, which is 40 off
    // each side.
    return {{from, 0.0f}, {to, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f * inset, 0.0f}};
}

Slider& TimeSlider(Engine::Scene& scene, Engine::SceneObject& panel) {
    // The slider's own rectangle is a generous invisible hit area around the thin track.
    Engine::SceneObject& o = Element(scene, "TimeSlider", panel, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -100.0f}, {880.0f, 100.0f}});
    Shape(o, ImageShape::Rectangle, Color::Clear());
    // As wide as the hit area but only 22 of its 100 units high, centred. The corner radius of 11
    // is half the height, which makes the ends fully round.
    Engine::SceneObject& track = Element(scene, "Track", o, {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 22.0f}});
    Shape(track, ImageShape::RoundedRectangle, TRACK, 11.0f);
    // Fill and handle start at one half, which matches a time scale of 1 on the 0 to 2 range.
    Engine::SceneObject& fill = Element(scene, "Fill", track, {{0.0f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    Shape(fill, ImageShape::RoundedRectangle, FILL, 11.0f);
    // At 76 units the knob stands out 27 above and 27 below the track.
    Engine::SceneObject& handle = Element(scene, "Handle", track, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {76.0f, 76.0f}});
    Image& knob = Shape(handle, ImageShape::Circle, LABEL);
    // Added to the hit area once its parts exist, as it needs their rectangles. Its range and
    // starting value are left to SandboxHud::OnCreate.
    auto& slider = o.AddComponent<Slider>();
    slider.SetFillRect(fill.GetComponent<UIRect>());
    slider.SetHandleRect(handle.GetComponent<UIRect>());
    slider.SetTargetGraphic(&knob);
    return slider;
}

Button& LaunchButton(Engine::Scene& scene, Engine::SceneObject& panel) {
    Engine::SceneObject& o = Element(scene, "LaunchButton", panel, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {640.0f, 150.0f}});
    Shape(o, ImageShape::RoundedRectangle, BUTTON, 42.0f);
    // The caption gets a child of its own that covers the whole button, so the button's object
    // carries the shape and the child the text.
    Engine::SceneObject& caption = Element(scene, "Label", o, Column(0.0f, 1.0f, 0.0f));
    Label(caption, 60.0f, BUTTON_LABEL, HorizontalAlignment::Center).SetText("LAUNCH BALL");
    return o.AddComponent<Button>();
}

}  // namespace

SandboxHud& SandboxHudBuilder::Build(Engine::Scene& scene, SandboxLauncher& launcher, SandboxBounces& bounces) {
    Engine::SceneObject& root = scene.CreateObject("Hud");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetReferenceResolution(Canvas::DEFAULT_REFERENCE_RESOLUTION);

    SandboxHud::Widgets widgets;
    Engine::SceneObject& top = Element(scene, "TopBar", root, EdgeBar(true, 170.0f, 30.0f));
    Shape(top, ImageShape::RoundedRectangle, PANEL, 36.0f);
    // The labels share the bar 60 to 40, and their insets of 40 leave 80 units between them, so a
    // long contact count keeps clear of the ball count.
    widgets.contacts = &Label(Element(scene, "Contacts", top, Column(0.0f, 0.6f, 40.0f)), 64.0f, LABEL, HorizontalAlignment::Left);
    widgets.balls = &Label(Element(scene, "Balls", top, Column(0.6f, 1.0f, 40.0f)), 48.0f, SOFT_LABEL, HorizontalAlignment::Right);

    // The contents fit the height of 400 closely. Measured from the panel's top, the time label
    // takes 20 to 90, the slider's hit area 100 to 200 and the button 210 to 360, with 40 left
    // below. Changing one height or offset means checking the others.
    Engine::SceneObject& bottom = Element(scene, "BottomPanel", root, EdgeBar(false, 400.0f, 30.0f));
    Shape(bottom, ImageShape::RoundedRectangle, PANEL, 36.0f);
    // Stretched across the panel; the width delta of -100 leaves 50 units on each side.
    Engine::SceneObject& timeLabel = Element(scene, "TimeScale", bottom, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {-100.0f, 70.0f}});
    widgets.timeScale = &Label(timeLabel, 46.0f, SOFT_LABEL, HorizontalAlignment::Left);
    widgets.timeSlider = &TimeSlider(scene, bottom);
    widgets.launch = &LaunchButton(scene, bottom);

    return root.AddComponent<SandboxHud>(launcher, bounces, widgets);
}

}  // namespace Game
