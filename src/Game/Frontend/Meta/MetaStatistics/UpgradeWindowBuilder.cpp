/*
 * Builds the upgrade window as a tree of objects and gathers its parts into one view component.
 * Build works from the top of the panel down: title, gold row, then one card per descriptor at a
 * running y, with the close button placed by its own configured box. BuildWidget creates a card's
 * icon, texts and buy button first and then hands their addresses to the card's
 * MetaStatisticWidget. The window component is added last because it takes the finished group,
 * button, cards and animator, and it is hidden before Build returns.
 */
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowBuilder.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
// Every type a window component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"
#include "Game/Utilities/IInitializer.h"
#include "Game/Frontend/Meta/MetaStatistics/GameplayStatsWindow.h"
#include "Game/Frontend/Meta/MetaStatistics/GoldCurrencyCounter.h"
#include "Game/Frontend/Meta/MetaStatistics/MetaStatisticWidget.h"
#include "Game/Frontend/Meta/MetaStatistics/StatProgressionWindow.h"
#include "Game/Frontend/Meta/Widgets/MenuStyle.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::UI::HorizontalAlignment;
using Engine::UI::ImageShape;
using namespace MenuWidgets;

}  // namespace

// Both texts are anchored to the row's vertical middle line and pivot on their inner edge, so they
// grow away from each other. At font size 40 the coin ends 6 units left of the middle and the
// amount starts 6 units right of it, whatever the number's length.
void UpgradeWindowBuilder::BuildGoldCounter(Engine::SceneObject& row, float fontSize, const MenuSettings& settings) {
    const MenuStyle style(settings);
    Line(row, "Coin", {{0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}, {-0.15f * fontSize, 0.0f}, {2.0f * fontSize, 0.0f}}, fontSize,
         style.text, HorizontalAlignment::Right)
        .SetText("<sprite=0>");
    auto& amount = Line(row, "Amount", {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.5f}, {0.15f * fontSize, 0.0f}, {8.0f * fontSize, 0.0f}},
                        fontSize, style.accent, HorizontalAlignment::Left);
    row.AddComponent<GoldCurrencyCounter>().SetText(amount);
}

namespace {

// Lays out one card centred at height y of the panel and returns its component. The name and bonus
// texts get no content here; the component receives the descriptor along with them.
MetaStatisticWidget& BuildWidget(Engine::SceneObject& panel, const MetaStatisticDescriptor& upgrade, float y,
                                 const MenuStyle& style) {
    const MenuSettings::Layout& l = style.settings.layout;
    const float width = l.window.size.x - 2.0f * l.margin;
    // With a margin of 40 the inner padding is 28. An icon size of 96 then puts the texts' left
    // edge at 28 * 2 + 96 = 152, leaving the same padding on both sides of the icon.
    const float pad = 0.5f * l.margin + 8.0f;
    Engine::SceneObject& card = HudWidgets::Element(panel, "Upgrade", Centered({width, l.widgetHeight}, {0.0f, y}));
    auto& background = HudWidgets::Shape(card, ImageShape::RoundedRectangle, style.panel, style.radius);

    Engine::SceneObject& iconObject =
        HudWidgets::Element(card, "Icon", HudWidgets::At({0.0f, 0.5f}, {pad, 0.0f}, Vector2(l.widgetIconSize)));
    auto& icon = iconObject.AddComponent<ShapeIcon>();
    // The icon keeps the address of this map, so the MenuSettings given to Build must outlive the
    // cards.
    icon.SetLibrary(style.settings.icons);

    const float textLeft = pad * 2.0f + l.widgetIconSize;
    const float lineHeight = l.widgetFont * 1.4f;
    auto& name = Line(card, "Name", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, -pad}, {-textLeft - 230.0f, lineHeight}},
                      l.widgetFont, style.text, HorizontalAlignment::Left);
    auto& level = Line(card, "Level", HudWidgets::At({1.0f, 1.0f}, {-pad, -pad}, {220.0f, lineHeight}), l.widgetFont,
                       style.accent, HorizontalAlignment::Right);
    // The bonus sits one line height below the name and stretches with the card. Its negative
    // width takes textLeft off the left and pad off the right.
    auto& bonus = Line(card, "Bonus", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, -pad - lineHeight}, {-textLeft - pad, lineHeight}},
                       l.widgetFont * 0.85f, style.dimText, HorizontalAlignment::Left);

    // The empty label makes LabelButton create no text of its own, so the feedback has no label to
    // fade. The price and the maxed text below are separate children filling the same button.
    Engine::UI::Button& buy = LabelButton(card, "Buy", HudWidgets::At({1.0f, 0.0f}, {-pad, pad}, l.buyButton),
                                          style.priceAffordable, "", l.widgetFont, style.text, style);
    auto& cost = Line(buy.Object(), "Cost", HudWidgets::Inset(0.0f, 0.0f), l.widgetFont, style.text, HorizontalAlignment::Center);
    const Engine::Color maxedText = HudWidgets::ColourOf(style.settings.palette.priceMaxedText);
    auto& maxed = Line(buy.Object(), "Maxed", HudWidgets::Inset(0.0f, 0.0f), l.widgetFont, maxedText, HorizontalAlignment::Center);
    maxed.SetText(style.settings.texts.maxedPrice);
    // Hidden from the start, since it shares the button's area with the price.
    maxed.Object().SetActive(false);

    auto& widget = card.AddComponent<MetaStatisticWidget>();
    MetaStatisticWidget::Widgets w;
    w._button = &buy;
    w._availabelSprite = {style.priceAffordable, style.text};
    w._notAvailabelSprite = {style.priceUnaffordable, style.dimText};
    w._maxedSprite = {HudWidgets::ColourOf(style.settings.palette.priceMaxed), maxedText};
    // This is the image LabelButton put on the button's own object, so changing its colour
    // recolours the whole button.
    w._costBackground = buy.Object().GetComponent<Engine::UI::Image>();
    w._icon = &icon;
    w._background = &background;
    w._nameText = &name;
    w._bonusText = &bonus;
    w._costText = &cost;
    w._levelText = &level;
    w._maxedText = &maxed;
    w._bonusColor = style.bonus;
    widget.SetUp(upgrade, w);
    return widget;
}

}  // namespace

// The settings are read while building, but the icons go on pointing into them. The upgrades are
// passed on card by card, in the order they are shown.
UpgradeWindowView& UpgradeWindowBuilder::Build(Engine::SceneObject& parent, const MenuSettings& settings,
                                               const std::vector<MetaStatisticDescriptor>& upgrades, Kind kind) {
    const MenuStyle style(settings);
    const MenuSettings::Layout& l = settings.layout;
    Engine::SceneObject& root = HudWidgets::Element(parent, "UpgradeWindow", HudWidgets::Inset(0.0f, 0.0f));
    // The dimmed backdrop catches every pointer, so nothing behind the window reacts.
    root.AddComponent<Engine::UI::Image>().SetColor(style.dim);
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();

    Engine::SceneObject& panel = HudWidgets::Element(root, "Panel", Centered(l.window));
    HudWidgets::Shape(panel, ImageShape::RoundedRectangle, style.card, style.radius);
    auto& animator = panel.AddComponent<Engine::Animator>();
    // Unscaled time lets the pop play even when the game's time scale is zero.
    animator.SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    // The clip name must stay equal to the string hashed into UpgradeWindowView::ON_OPEN, which
    // Open uses as the trigger.
    animator.AddClip(Engine::ProceduralClip::PopIn("OnOpen", settings.animation.popInSeconds,
                                                   settings.animation.popInStartScale, settings.animation.popInPeakScale));

    const float top = 0.5f * l.window.size.y;
    Line(panel, "Title", Centered({l.window.size.x, l.window.fontSize * 1.4f}, {0.0f, top - l.margin - 0.7f * l.window.fontSize}),
         l.window.fontSize, style.text, HorizontalAlignment::Center)
        .SetText(settings.texts.upgradesTitle);
    // The title's bottom edge is one margin and 1.4 title fonts below the top; another margin and
    // half the gold row lead to the row's centre. For a height of 1000, margin 40, title font 50
    // and card font 30 that is 500 - 80 - 70 - 21 = 329.
    const float goldY = top - 2.0f * l.margin - 1.4f * l.window.fontSize - 0.7f * l.widgetFont;
    Engine::SceneObject& goldRow = HudWidgets::Element(panel, "Gold", Centered({l.window.size.x, l.widgetFont * 1.4f}, {0.0f, goldY}));
    BuildGoldCounter(goldRow, l.widgetFont * 1.1f, settings);

    std::vector<MetaStatisticWidget*> widgets;
    // Centre of the first card: down past the lower half of the gold row, one gap and half a card.
    // Continuing the example with gap 20 and card height 160 gives 329 - 21 - 20 - 80 = 208, and
    // the next card lies at 208 - 180 = 28.
    float y = goldY - 0.7f * l.widgetFont - l.widgetGap - 0.5f * l.widgetHeight;
    for (const MetaStatisticDescriptor& upgrade : upgrades) {
        widgets.push_back(&BuildWidget(panel, upgrade, y, style));
        y -= l.widgetHeight + l.widgetGap;
    }
    Engine::UI::Button& close = LabelButton(panel, "Close", Centered(l.close), style.track, settings.texts.close, l.close.fontSize, style.text, style);

    UpgradeWindowView* window = nullptr;
    if (kind == Kind::Menu) {
        window = &root.AddComponent<StatProgressionWindow>();
    } else {
        window = &root.AddComponent<GameplayStatsWindow>();
        // Only this kind is wired here. StatProgressionWindow adds the same handler in its
        // OnFirstFrame, so adding it for both would register Close twice on the menu's button.
        close.OnClick.Add<&UpgradeWindowView::Close>(window);
    }
    // The values follow the field order of UpgradeWindowView::Widgets. The parts must be set
    // before Setup, which needs the group to hide anything.
    window->SetWidgets({&group, &close, std::move(widgets), &animator});
    window->Setup(false);
    return *window;
}

}  // namespace Game
