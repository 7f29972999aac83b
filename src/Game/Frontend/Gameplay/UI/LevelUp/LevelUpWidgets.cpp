/*
 * Builds the pieces the level-up overlays share: round buttons, perk slots, perk cards and the
 * details pop-up. The template functions return an ObjectTemplate whose callback constructs the
 * hierarchy when an object is instantiated, while BuildCard and BuildPerkDetails build at once
 * under an object they are given. BuildCard serves both the offered cards and the pop-up, so a
 * layout change there shows in both. Slots, cards and the pop-up add their view component after
 * its widgets, because SetUp takes pointers or references to them.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpWidgets.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkCardView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkDetailsView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkView.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"

namespace Game {

using HudWidgets::ColourOf;
using namespace HudWidgets;
using Engine::Vector2;
using Engine::UI::HorizontalAlignment;
using Engine::UI::ImageShape;

// Converts the palette once, so builders can take ready colours by name instead of converting at
// each use. The feedback values are set by position: hover scale, press scale, seconds.
LevelUpStyle::LevelUpStyle(const LevelUpSettings& s)
    : settings(s),
      dim(ColourOf(s.palette.dim)),
      panel(ColourOf(s.palette.panel)),
      card(ColourOf(s.palette.card)),
      iconBackground(ColourOf(s.palette.iconBackground)),
      title(ColourOf(s.palette.title)),
      text(ColourOf(s.palette.text)),
      dimText(ColourOf(s.palette.dimText)),
      badge(ColourOf(s.palette.badge)),
      badgeText(ColourOf(s.palette.badgeText)),
      reroll(ColourOf(s.palette.reroll)),
      noMoney(ColourOf(s.palette.noMoney)),
      price(ColourOf(s.palette.price)),
      button(ColourOf(s.palette.button)),
      emptySlot(ColourOf(s.palette.emptySlot)),
      level(ColourOf(s.palette.level)),
      feedback{s.animation.hoverScale, s.animation.pressScale, s.animation.feedbackSeconds} {}

namespace LevelUpWidgets {

namespace {

constexpr const char* ICON_SOURCE = "levelup.json";

Engine::UI::Text& RichLabel(Engine::SceneObject& parent, const char* name, const Place& place, float size,
                            const Engine::Color& colour, HorizontalAlignment alignment) {
    auto& text = Label(Element(parent, name, place), size, colour, alignment);
    text.SetRichText(true);
    return text;
}

}  // namespace

Engine::UI::Button& RoundButton(Engine::SceneObject& parent, const char* name, const Place& place,
                                const Engine::Color& fill, const std::string& label, float fontSize,
                                const Engine::Color& labelColour, const LevelUpStyle& style) {
    Engine::SceneObject& object = Element(parent, name, place);
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetShape(ImageShape::RoundedRectangle);
    image.SetColor(fill);
    // A radius above half the height is cut back to it: a button 100 high gets at most 50, which
    // makes its ends half circles.
    image.SetCornerRadius(std::min(style.settings.layout.cornerRadius, 0.5f * place.sizeDelta.y));
    auto& button = object.AddComponent<Engine::UI::Button>();
    Engine::UI::Text* text = nullptr;
    // A caller that draws its own face passes an empty label; then no text object is made and the
    // feedback gets null.
    if (!label.empty()) {
        text = &RichLabel(object, "Label", Inset(0.0f, 0.0f), fontSize, labelColour, HorizontalAlignment::Center);
        text->SetText(label);
    }
    object.AddComponent<ButtonFeedback>().SetUp(button, style.feedback, text);
    return button;
}

Engine::ObjectTemplate PerkViewTemplate(const LevelUpSettings& settings, Vector2 size, float levelFont, bool tappable) {
    // settings is captured by reference and read on each instantiation, so it must outlive the
    // template and its users. The other values are copied.
    return Engine::ObjectTemplate("PerkView", [&settings, size, levelFont, tappable](Engine::SceneObject& root) {
        const LevelUpStyle style(settings);
        root.AddComponent<Engine::UI::UIRect>().SetSizeDelta(size);
        // Leaves room for the level line and keeps the icon square: for a size of 150 by 190 and a
        // level font of 30 it is min(150, 151), so 150.
        const float iconSide = std::min(size.x, size.y - 1.3f * levelFont);
        // The round backdrop shows the slot even when it is empty, and takes the tap.
        Engine::SceneObject& backdrop = Element(root, "Slot", At({0.5f, 1.0f}, {0.0f, 0.0f}, Vector2(iconSide)));
        auto& image = backdrop.AddComponent<Engine::UI::Image>();
        image.SetShape(ImageShape::Circle);
        image.SetColor(style.emptySlot);
        Engine::UI::Button* button = nullptr;
        if (tappable) {
            button = &backdrop.AddComponent<Engine::UI::Button>();
            backdrop.AddComponent<ButtonFeedback>().SetUp(*button, style.feedback);
        } else {
            // Without this the image would still stop pointers meant for the controls below it.
            image.SetRaycastTarget(false);
        }
        // Everything that belongs to an owned perk hangs under this object, apart from the level
        // text, so hiding it leaves the bare round slot.
        Engine::SceneObject& active = Element(backdrop, "Active", Inset(0.0f, 0.0f));
        Shape(active, ImageShape::Circle, style.iconBackground);
        // 12% on each side leaves the icon 76% of the circle: at 150 it is 114 wide.
        Engine::SceneObject& iconObject = Element(active, "Icon", Inset(0.12f * iconSide, 0.12f * iconSide, 0.12f * iconSide, 0.12f * iconSide));
        auto& icon = iconObject.AddComponent<ShapeIcon>();
        icon.SetLibrary(settings.icons, ICON_SOURCE);
        auto& level = Label(Element(root, "Level", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.3f * levelFont}}),
                            levelFont, style.level, HorizontalAlignment::Center);
        auto& view = root.AddComponent<PerkView>();
        view.SetUp({&icon, &active, &level, button}, {settings.texts.iconLevel, settings.texts.maxLevel});
        active.SetActive(false);
    });
}

Engine::ObjectTemplate PerkViewTemplate(const LevelUpSettings& settings) {
    return PerkViewTemplate(settings, settings.layout.perkViewSize, settings.layout.perkLevelFont);
}

PerkCardView& BuildCard(Engine::SceneObject& root, const LevelUpStyle& style, bool tappable) {
    const LevelUpSettings::Layout& l = style.settings.layout;
    const LevelUpSettings::Texts& t = style.settings.texts;
    auto& background = root.AddComponent<Engine::UI::Image>();
    background.SetShape(ImageShape::RoundedRectangle);
    background.SetColor(style.card);
    background.SetCornerRadius(l.cornerRadius);
    Engine::UI::Button* button = nullptr;
    if (tappable) {
        button = &root.AddComponent<Engine::UI::Button>();
        root.AddComponent<ButtonFeedback>().SetUp(*button, style.feedback);
    } else {
        background.SetRaycastTarget(false);
    }

    const float pad = l.cardPadding;
    Engine::SceneObject& iconBack = Element(root, "IconBackground", At({0.0f, 0.5f}, {pad, 0.0f}, Vector2(l.cardIconSize)));
    Shape(iconBack, ImageShape::Circle, style.iconBackground);
    Engine::SceneObject& iconObject = Element(iconBack, "Icon", Inset(0.12f * l.cardIconSize, 0.12f * l.cardIconSize,
                                                                       0.12f * l.cardIconSize, 0.12f * l.cardIconSize));
    auto& icon = iconObject.AddComponent<ShapeIcon>();
    icon.SetLibrary(style.settings.icons, ICON_SOURCE);

    // One pad before the icon and one after it: a pad of 30 and an icon of 200 start the text at
    // 260.
    const float textLeft = 2.0f * pad + l.cardIconSize;
    const float nameHeight = 1.3f * l.nameFont;
    // The box stretches with the card: the width lost is textLeft plus one pad, so a 960 card
    // gives the name 670 and a right margin of 30.
    auto& name = RichLabel(root, "Name",
                           {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, -pad}, {-textLeft - pad, nameHeight}},
                           l.nameFont, style.text, HorizontalAlignment::Left);
    // A sticker on the top edge, clear of a long name and of the description's lines.
    Engine::SceneObject& badge = Element(root, "NewBadge", At({1.0f, 1.0f}, {-pad, 0.5f * l.badgeSize.y}, l.badgeSize));
    Shape(badge, ImageShape::RoundedRectangle, style.badge, 0.5f * l.badgeSize.y);
    Label(Element(badge, "Label", Inset(0.0f, 0.0f)), l.badgeFont, style.badgeText, HorizontalAlignment::Center).SetText(t.newBadge);
    // Starts half a pad under the name and ends one pad above the bottom edge. With a card 360
    // high, a pad of 30 and a name height of 65, it begins 110 down and is 220 tall.
    auto& description = RichLabel(root, "Description",
                                  {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, -1.5f * pad - nameHeight},
                                   {-textLeft - pad, -2.5f * pad - nameHeight}},
                                  l.descriptionFont, style.dimText, HorizontalAlignment::Left);
    description.SetWordWrap(true);
    description.SetAlignment(HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Top);

    auto& card = root.AddComponent<PerkCardView>();
    card.SetUp({&name, &icon, &badge, &description, button}, {t.cardLevel, t.unknownName, t.unknownDescription});
    return card;
}

Engine::ObjectTemplate PerkCardTemplate(const LevelUpSettings& settings) {
    // As with the slots, settings must stay alive while cards can still be drawn; LevelUpView
    // keeps this template for later rolls.
    return Engine::ObjectTemplate("Card", [&settings](Engine::SceneObject& root) {
        root.AddComponent<Engine::UI::UIRect>().SetSizeDelta(settings.layout.cardSize);
        BuildCard(root, LevelUpStyle(settings), true);
    });
}

PerkDetailsView& BuildPerkDetails(Engine::SceneObject& canvas, const LevelUpSettings& settings) {
    const LevelUpStyle style(settings);
    const LevelUpSettings::Layout& l = settings.layout;
    // The dimmed layer catches every pointer while shown, so nothing behind reacts; a tap on it
    // closes the pop-up as the close button does.
    Engine::SceneObject& root = Element(canvas, "PerkDetails", Inset(0.0f, 0.0f));
    root.AddComponent<Engine::UI::Image>().SetColor(style.dim);
    auto& backdrop = root.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& cardObject = Element(root, "Card", At({0.5f, 0.5f}, l.details.position, l.details.size));
    PerkCardView& card = BuildCard(cardObject, style, false);
    const Vector2 closeSize{0.5f * l.details.size.x, 1.1f * l.reroll.size.y * 0.8f};
    // Its centre is pushed down by half the card, half the button and a gap, so a card 600 high, a
    // button 100 high and a gap of 36 put it 386 below the card's centre.
    Engine::UI::Button& close = RoundButton(root, "Close",
                                            At({0.5f, 0.5f}, l.details.position - Vector2(0.0f, 0.5f * l.details.size.y + 0.5f * closeSize.y + l.cardGap), closeSize),
                                            style.button, settings.texts.close, l.details.fontSize, style.text, style);
    auto& details = root.AddComponent<PerkDetailsView>();
    details.SetUp(card, &close);
    // Wired only now because the handler needs the address of the view, which is added after the
    // backdrop's own button.
    backdrop.OnClick.Add<&PerkDetailsView::HideDescription>(&details);
    return details;
}

}  // namespace LevelUpWidgets

}  // namespace Game
