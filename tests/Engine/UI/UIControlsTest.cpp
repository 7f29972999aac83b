/*
 * Drives buttons, sliders and a toggle with pointer events sent to the UI system and checks the
 * state, visuals and callbacks that result. The events use pointer id 1 and screen pixels, with y
 * pointing up and the centre at (540, 960). Counters and value lists are subscribed to the
 * controls' delegates, so a test can tell not just that a value is right but how often a change
 * was reported.
 */
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "UITestFixture.h"

namespace {

using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::CanvasGroup;
using Engine::UI::Slider;
using UITest::UIFixture;

class UIControlsTest : public UIFixture {
protected:
    // A 300 x 100 button at the screen centre and a second one just above it.
    void SetUp() override {
        // Covers x 390..690 and y 910..1010. The second button covers y 1110..1210, so a point at
        // y 1500 is outside both.
        button = &ImageElement("Button", Root(), {300.0f, 100.0f}).Object().AddComponent<Button>();
        other = &ImageElement("Other", Root(), {300.0f, 100.0f}, {0.0f, 200.0f}).Object().AddComponent<Button>();
        button->OnClick.Add(Engine::Delegate<>::FromFunctor(this, [this] { ++clicks; }));
        other->OnClick.Add(Engine::Delegate<>::FromFunctor(&otherClicks, [this] { ++otherClicks; }));
    }

    Button* button = nullptr;
    Button* other = nullptr;
    int clicks = 0;
    int otherClicks = 0;
};

// `clicks` is the count expected on the first button; the second one must stay at 0 in each case.
struct ClickCase {
    const char* name;
    Vector2 down, up;
    bool interactable;
    bool groupInteractable;
    int clicks;
};

TEST_F(UIControlsTest, ButtonClicksOnlyWhenPressedAndReleasedOverIt) {
    const ClickCase cases[] = {
        {"tap inside", {540, 960}, {540, 960}, true, true, 1},
        {"slide within", {420, 930}, {660, 990}, true, true, 1},
        {"released outside", {540, 960}, {540, 1500}, true, true, 0},
        {"released over another button", {540, 960}, {540, 1160}, true, true, 0},
        {"pressed outside, released inside", {540, 1500}, {540, 960}, true, true, 0},
        {"not interactable", {540, 960}, {540, 960}, false, true, 0},
        {"group not interactable", {540, 960}, {540, 960}, true, false, 0},
    };
    // The group sits on the button's own object, so the button's flag and the group's flag can
    // each block the click.
    auto& group = button->Object().AddComponent<CanvasGroup>();
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The button, the group and the counters outlive a case, so they are set again before its
        // events.
        clicks = otherClicks = 0;
        button->SetInteractable(c.interactable);
        group.SetInteractable(c.groupInteractable);
        ui->HandlePointerDown(1, c.down);
        ui->HandlePointerUp(1, c.up);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(otherClicks, 0);
    }
}

TEST_F(UIControlsTest, ButtonTintShowsPressedAndDisabledStates) {
    auto* image = button->Object().GetComponent<Engine::UI::Image>();
    ui->HandlePointerDown(1, CENTER);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->Tint(), Engine::UI::Selectable::PRESSED_TINT);
    ui->HandlePointerUp(1, CENTER);
    EXPECT_EQ(image->Tint(), Engine::UI::Selectable::NORMAL_TINT);
    // A group above that turns interaction off shows after the next frame's refresh.
    button->Object().AddComponent<CanvasGroup>().SetInteractable(false);
    runtime->Step(1.0f / 60.0f);
    EXPECT_EQ(image->Tint(), Engine::UI::Selectable::DISABLED_TINT);
    // A disabled button must refuse the press itself, not merely show the tint.
    ui->HandlePointerDown(1, CENTER);
    EXPECT_FALSE(button->IsPressed());
}

class UISliderTest : public UIFixture {
protected:
    // A 400-wide track image at the screen centre (x 340..740) with a fill child, value 10..20.
    void SetUp() override {
        auto& track = ImageElement("Slider", Root(), {400.0f, 40.0f}).Object();
        slider = &track.AddComponent<Slider>();
        // With no size of its own, the fill gets its extent from its anchors, which the slider
        // moves.
        auto& fill = ImageElement("Fill", &track.GetTransform(), {0.0f, 0.0f});
        slider->SetFillRect(&fill.Rect());
        slider->SetMinValue(10.0f);
        slider->SetMaxValue(20.0f);
        // Set once the range stands, because a value is clamped to the range.
        slider->SetValue(15.0f);
        // Subscribed last, so `changes` starts empty instead of holding the set-up's own values.
        slider->OnValueChanged.Add(Engine::Delegate<float>::FromFunctor(this, [this](float v) { changes.push_back(v); }));
        fillRect = &fill.Rect();
    }

    Slider* slider = nullptr;
    Engine::UI::UIRect* fillRect = nullptr;
    std::vector<float> changes;
};

TEST_F(UISliderTest, PressAndDragSetTheValueClampedToTheRange) {
    ui->HandlePointerDown(1, {440.0f, 960.0f});  // a quarter along
    // (440 - 340) / 400 = 0.25, and 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    EXPECT_FLOAT_EQ(fillRect->AnchorMax().x, 0.25f);
    // Unclamped, this would be 1.65 of the way along and the next drag -0.85. A drag that began on
    // the track goes on outside it, and its y plays no part here.
    ui->HandlePointerDrag(1, {1000.0f, 1400.0f});  // far past the end, off the track
    EXPECT_FLOAT_EQ(slider->Value(), 20.0f);
    ui->HandlePointerDrag(1, {0.0f, 960.0f});
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    ui->HandlePointerUp(1, {0.0f, 960.0f});
    EXPECT_EQ(changes, (std::vector<float>{12.5f, 20.0f, 10.0f}));
    EXPECT_NEAR(fillRect->Size().x, 0.0f, 1e-4f);
}

TEST_F(UISliderTest, ValuesFromCodeAreClampedAndWholeNumbersRound) {
    slider->SetValue(25.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 20.0f);
    slider->SetValue(20.0f);  // no change, no event
    // The value 20 is already whole, so turning rounding on reports nothing.
    slider->SetWholeNumbers(true);
    slider->SetValue(13.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 13.0f);
    slider->SetMaxValue(12.0f);  // shrinking the range pulls the value in
    EXPECT_FLOAT_EQ(slider->Value(), 12.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
    // Sets the value silently, so 11 is missing from the list below.
    slider->SetValueWithoutNotify(11.0f);
    EXPECT_EQ(changes, (std::vector<float>{20.0f, 13.0f, 12.0f}));
}

TEST_F(UISliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    ui->HandlePointerDown(1, {440.0f, 960.0f});
    // The press was refused, so the drag after it must have no effect either.
    ui->HandlePointerDrag(1, {700.0f, 960.0f});
    EXPECT_FLOAT_EQ(slider->Value(), 15.0f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UISliderTest, ReversedAndVerticalDirectionsMeasureFromTheirStart) {
    slider->SetDirection(Engine::UI::SliderDirection::RightToLeft);
    ui->HandlePointerDown(1, {440.0f, 960.0f});
    ui->HandlePointerUp(1, {440.0f, 960.0f});
    // The point is a quarter from the left, hence three quarters from the right: 10 + 0.75 * 10.
    // The fill hangs from the right edge, so its anchors span 0.25 to 1.
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    EXPECT_FLOAT_EQ(fillRect->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(fillRect->AnchorMax().x, 1.0f);

    // The track now covers y 760..1160, which gives the vertical slider the 400 pixels of travel
    // the horizontal one had.
    slider->GetTransform().Object().GetComponent<Engine::UI::UIRect>()->SetSizeDelta({40.0f, 400.0f});
    slider->SetDirection(Engine::UI::SliderDirection::BottomToTop);
    ui->HandlePointerDown(1, {540.0f, 1060.0f});  // three quarters up
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    ui->HandlePointerDrag(1, {540.0f, 860.0f});
    // (860 - 760) / 400 = 0.25, which gives 12.5.
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    EXPECT_FLOAT_EQ(fillRect->AnchorMax().y, 0.25f);
}

TEST_F(UIControlsTest, ToggleFlipsOnClickAndShowsItsCheck) {
    auto& toggleObject = Element("Toggle", Root(), {80.0f, 80.0f}, {0.0f, -400.0f});
    ImageElement("Background", &toggleObject.GetTransform(), {80.0f, 80.0f});
    auto& check = ImageElement("Check", &toggleObject.GetTransform(), {50.0f, 50.0f});
    // The toggle sits on the parent of both images, so a click that lands on an image has to be
    // taken up by its ancestor.
    auto& toggle = toggleObject.AddComponent<Engine::UI::Toggle>();
    toggle.SetCheckGraphic(&check);
    // Handing over the graphic already brings it in line with the off state, before any click.
    EXPECT_FALSE(check.Enabled());
    std::vector<bool> values;
    toggle.OnValueChanged.Add(Engine::Delegate<bool>::FromFunctor(&values, [&](bool on) { values.push_back(on); }));
    // This is (540, 560), clear of the two buttons from the set-up.
    const Vector2 at = CENTER + Vector2(0.0f, -400.0f);
    ui->HandlePointerDown(1, at);
    ui->HandlePointerUp(1, at);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    ui->HandlePointerDown(1, at);
    ui->HandlePointerUp(1, at);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.Enabled());
}

}  // namespace
