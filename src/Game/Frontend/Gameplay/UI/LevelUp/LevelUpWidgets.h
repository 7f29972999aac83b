#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Game/Backend/Gameplay/Configs/Scene/LevelUpSettings.h"
#include "Game/Frontend/Gameplay/UI/HudWidgets.h"
#include "Game/Frontend/Meta/Widgets/ButtonFeedback.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Game {

class PerkCardView;
class PerkDetailsView;

// The level-up screen's colours and button feel, read once from levelup.json; the look is the
// menu's and the HUD's (dark rounded panels, white text, a gold accent).
struct LevelUpStyle {
    explicit LevelUpStyle(const LevelUpSettings& settings);

    const LevelUpSettings& settings;
    Engine::Color dim, panel, card, iconBackground, title, text, dimText, badge, badgeText, reroll, noMoney, price, button,
        emptySlot, level;
    ButtonFeedback::Scales feedback;
};

// The pieces the level-up screen, the pause panel and the win panel share.
namespace LevelUpWidgets {

// A rounded button with hover and press feedback; `label` (if not empty) is centred on it.
Engine::UI::Button& RoundButton(Engine::SceneObject& parent, const char* name, const HudWidgets::Place& place,
                                const Engine::Color& fill, const std::string& label, float fontSize,
                                const Engine::Color& labelColour, const LevelUpStyle& style);

// A small perk icon (PerkView) of the given size: a round backdrop, the icon, the level under
// it. A tap opens the details pop-up. Make it through the dependency provider so the view gets
// the scene's details pop-up.
// A view that is not `tappable` never catches the pointer (the HUD sits over the touch controls).
Engine::ObjectTemplate PerkViewTemplate(const LevelUpSettings& settings, Engine::Vector2 size, float levelFont,
                                        bool tappable = true);
// The perk view of the pause panel and the win panel, at the size levelup.json gives.
Engine::ObjectTemplate PerkViewTemplate(const LevelUpSettings& settings);

// A perk card (PerkCardView) filling `root`'s rectangle: icon at the left, name, badge and
// description at the right. A tappable card is a button with feedback.
PerkCardView& BuildCard(Engine::SceneObject& root, const LevelUpStyle& style, bool tappable);
Engine::ObjectTemplate PerkCardTemplate(const LevelUpSettings& settings);

// The details pop-up under `canvas` (a dimmed full-screen layer with the card and a close button).
PerkDetailsView& BuildPerkDetails(Engine::SceneObject& canvas, const LevelUpSettings& settings);

}  // namespace LevelUpWidgets

}  // namespace Game
