/*
 * Turns the menu settings into ready colours and supplies the building blocks that menu screens
 * are made of. MenuStyle converts the palette once, and the helpers take their shared look from
 * it. Both button helpers put image, button and ButtonFeedback on one object, so the feedback
 * scales the button with its children.
 */
#include "Game/Frontend/Meta/Widgets/MenuStyle.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game {

using HudWidgets::ColourOf;

// Colours, feedback and radius are copied, but settings stays a reference, so the MenuSettings
// must outlive the style.
MenuStyle::MenuStyle(const MenuSettings& s)
    : settings(s),
      backdrop(ColourOf(s.palette.backdrop)),
      panel(ColourOf(s.palette.panel)),
      card(ColourOf(s.palette.card)),
      track(ColourOf(s.palette.track)),
      text(ColourOf(s.palette.text)),
      dimText(ColourOf(s.palette.dimText)),
      accent(ColourOf(s.palette.accent)),
      accentText(ColourOf(s.palette.accentText)),
      completed(ColourOf(s.palette.completed)),
      current(ColourOf(s.palette.current)),
      locked(ColourOf(s.palette.locked)),
      priceAffordable(ColourOf(s.palette.priceAffordable)),
      priceUnaffordable(ColourOf(s.palette.priceUnaffordable)),
      bonus(ColourOf(s.palette.bonus)),
      dim(ColourOf(s.palette.dim)),
      glow(ColourOf(s.palette.glow)),
      feedback{s.animation.hoverScale, s.animation.pressScale, s.animation.feedbackSeconds},
      radius(s.layout.cornerRadius) {}

namespace MenuWidgets {

using namespace Engine::UI;

HudWidgets::Place Centered(const MenuSettings::Box& box) { return Centered(box.size, box.position); }

HudWidgets::Place Centered(Engine::Vector2 size, Engine::Vector2 position) {
    return HudWidgets::At({0.5f, 0.5f}, position, size);
}

Button& LabelButton(Engine::SceneObject& parent, const char* name, const HudWidgets::Place& place,
                    const Engine::Color& fill, const std::string& label, float fontSize, const Engine::Color& labelColour,
                    const MenuStyle& style) {
    Engine::SceneObject& object = HudWidgets::Element(parent, name, place);
    auto& image = object.AddComponent<Image>();
    image.SetShape(ImageShape::RoundedRectangle);
    image.SetColor(fill);
    // The radius is capped at half the height: a button 60 high gets at most 30. The height is
    // read from sizeDelta, which equals it only when the place's anchors do not stretch
    // vertically.
    image.SetCornerRadius(std::min(style.radius, 0.5f * place.sizeDelta.y));
    auto& button = object.AddComponent<Button>();
    Text* text = nullptr;
    if (!label.empty()) {
        text = &Line(object, "Label", HudWidgets::Inset(0.0f, 0.0f), fontSize, labelColour, HorizontalAlignment::Center);
        text->SetText(label);
    }
    // With an empty label text is still null here, which ButtonFeedback accepts and then fades
    // nothing.
    object.AddComponent<ButtonFeedback>().SetUp(button, style.feedback, text);
    return button;
}

Button& ArrowButton(Engine::SceneObject& parent, const char* name, const MenuSettings::Box& box, bool right,
                    const MenuStyle& style) {
    Engine::SceneObject& object = HudWidgets::Element(parent, name, Centered(box));
    auto& image = object.AddComponent<Image>();
    image.SetShape(ImageShape::Circle);
    image.SetColor(style.panel);
    auto& button = object.AddComponent<Button>();
    object.AddComponent<ButtonFeedback>().SetUp(button, style.feedback);
    // A chevron of two bars meeting at the side it points to.
    const float side = std::min(box.size.x, box.size.y);
    const float length = 0.36f * side, thickness = 0.1f * side;
    const float sign = right ? 1.0f : -1.0f;
    // For a right arrow with side 100, each bar is 10 by 36 and centred at (4, 11.5) or (4,
    // -11.5). Turned by 45 and -45 degrees, their inner ends both reach about x = 16.7 near y = 0
    // and form the tip. For a left arrow sign mirrors both the offset and the angle.
    for (int bar = 0; bar < 2; ++bar) {
        const float up = bar == 0 ? 1.0f : -1.0f;
        Engine::SceneObject& piece = HudWidgets::Element(
            object, "Chevron", Centered({thickness, length}, {0.04f * side * sign, 0.115f * side * up}));
        piece.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f * sign * up});
        // A radius of half the thickness rounds the bar ends, which smooths the joint.
        HudWidgets::Shape(piece, ImageShape::RoundedRectangle, style.text, 0.5f * thickness);
    }
    return button;
}

// The text gets its own child element, so the parent can carry an image or further lines.
Text& Line(Engine::SceneObject& parent, const char* name, const HudWidgets::Place& place, float fontSize,
           const Engine::Color& colour, HorizontalAlignment alignment) {
    Text& text = HudWidgets::Label(HudWidgets::Element(parent, name, place), fontSize, colour, alignment);
    text.SetRichText(true);
    return text;
}

}  // namespace MenuWidgets

}  // namespace Game
