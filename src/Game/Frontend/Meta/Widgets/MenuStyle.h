#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Game/Backend/Gameplay/Configs/Scene/MenuSettings.h"
#include "Game/Frontend/Gameplay/UI/HudWidgets.h"
#include "Game/Frontend/Meta/Widgets/ButtonFeedback.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game {

// The menu's colours and button feel, read once from menu.json. The look is the combat HUD's:
// dark translucent rounded panels, white text, a gold accent.
struct MenuStyle {
    explicit MenuStyle(const MenuSettings& settings);

    const MenuSettings& settings;
    Engine::Color backdrop, panel, card, track, text, dimText, accent, accentText, completed, current, locked,
        priceAffordable, priceUnaffordable, bonus, dim, glow;
    ButtonFeedback::Scales feedback;
    float radius;
};

namespace MenuWidgets {

// A fixed-size element centred at an offset from its parent's centre.
HudWidgets::Place Centered(const MenuSettings::Box& box);
HudWidgets::Place Centered(Engine::Vector2 size, Engine::Vector2 position);

// A rounded button with a centred label and hover, focus and press feedback.
Engine::UI::Button& LabelButton(Engine::SceneObject& parent, const char* name, const HudWidgets::Place& place,
                                const Engine::Color& fill, const std::string& label, float fontSize,
                                const Engine::Color& labelColour, const MenuStyle& style);
// A round button showing a chevron pointing left or right.
Engine::UI::Button& ArrowButton(Engine::SceneObject& parent, const char* name, const MenuSettings::Box& box, bool right,
                                const MenuStyle& style);
// A text line; rich text is on so the coin glyph and colour tags work.
Engine::UI::Text& Line(Engine::SceneObject& parent, const char* name, const HudWidgets::Place& place, float fontSize,
                       const Engine::Color& colour, Engine::UI::HorizontalAlignment alignment);

}  // namespace MenuWidgets

}  // namespace Game
