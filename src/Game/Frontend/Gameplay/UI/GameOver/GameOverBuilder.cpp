/*
 * Turns the designer data in build.data into scene objects for the screens around a run. Build
 * gathers settings, colours and button style into one Look, which each builder reads. A result
 * panel starts from BuildFrame, gets its glow, header and buttons, and then a panel component on
 * the frame's root receives pointers to the parts it must change later. The builders wire the
 * button clicks to those components and return their main button, which Build passes on to
 * PanelKeyboard. Nothing here shows a panel; that is left to the components once their events
 * fire.
 */
#include "Game/Frontend/Gameplay/UI/GameOver/GameOverBuilder.h"

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Data/GameData.h"
// Every type a panel component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Analytics/IAnalytics.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Backend/Gameplay/Flow/RunRevive.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"
#include "Game/DependencyInjection/Gameplay/RunReviveInstaller.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"
#include "Game/Frontend/Gameplay/GameplayInitializer.h"
#include "Game/Frontend/Gameplay/UI/GameOver/LoseGamePanel.h"
#include "Game/Frontend/Gameplay/UI/GameOver/PanelKeyboard.h"
#include "Game/Frontend/Gameplay/UI/GameOver/ReviveView.h"
#include "Game/Frontend/Gameplay/UI/GameOver/TapToPlayView.h"
#include "Game/Frontend/Gameplay/UI/GameOver/WinGamePanel.h"
#include "Game/Frontend/Gameplay/UI/HudWidgets.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpWidgets.h"
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowBuilder.h"
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowView.h"
#include "Game/Frontend/Meta/Widgets/MenuStyle.h"
#include "Game/Frontend/Meta/Widgets/SpinningGlow.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"
#include "Game/Utilities/IInitializer.h"
#include "Game/Frontend/UI/CanvasOrder.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::UI::HorizontalAlignment;
using Engine::UI::ImageShape;
using HudWidgets::At;
using HudWidgets::ColourOf;
using HudWidgets::Element;
using HudWidgets::Inset;
using HudWidgets::Shape;
using MenuWidgets::LabelButton;
using MenuWidgets::Line;
using Box = PanelSettings::Box;

// The designer colours converted once, so that the builders share ready engine colours. A colour
// added here also needs its line in the constructor, in the same order, because members are
// initialised in the order they are declared.
struct Palette {
    Engine::Color dim, panel, text, dimText, accent, accentText, button, win, lose, glow, prompt;

    explicit Palette(const PanelSettings::Palette& p)
        : dim(ColourOf(p.dim)),
          panel(ColourOf(p.panel)),
          text(ColourOf(p.text)),
          dimText(ColourOf(p.dimText)),
          accent(ColourOf(p.accent)),
          accentText(ColourOf(p.accentText)),
          button(ColourOf(p.button)),
          win(ColourOf(p.win)),
          lose(ColourOf(p.lose)),
          glow(ColourOf(p.glow)),
          prompt(ColourOf(p.prompt)) {}
};

// What every panel is built with: its designer data, its colours, and the menu's button feel.
struct Look {
    // The settings and the menu style are held by reference, the colours by value. A Look must
    // therefore not outlive the Build call, whose local MenuStyle it points to; components take
    // the values they need instead of keeping the Look.
    const PanelSettings& settings;
    Palette palette;
    const MenuStyle& menu;
};

// Boxes of the upper part of a panel are placed by their top edge from the panel's top, those of
// the lower part (the buttons) by their bottom edge from its bottom.
HudWidgets::Place FromTop(const Box& box) { return At({0.5f, 1.0f}, box.position, box.size); }
// The two anchors let the win panel change height at run time: the header keeps its distance from
// the top and the buttons theirs from the bottom, so only the space between them closes.
HudWidgets::Place FromBottom(const Box& box) { return At({0.5f, 0.0f}, box.position, box.size); }

// A full-screen layer: a dimmed backdrop that catches every pointer, shown and hidden through its
// group, around a popping panel.
struct Frame {
    // The group and the panel component sit on the root, while the pop animation scales only the
    // inner panel, so the dimmed backdrop keeps its full size during the pop.
    Engine::SceneObject* root;
    Engine::UI::CanvasGroup* group;
    Engine::SceneObject* panel;
    Engine::Animator* animator;
};

// Builds the shared shell in two layers: a stretched root with the dim image and the group, and
// inside it a centred rounded panel with the animator. The callers add their own content to the
// panel and their component to the root.
Frame BuildFrame(Engine::SceneObject& canvas, const char* name, const Box& panelBox, const Look& look) {
    Engine::SceneObject& root = Element(canvas, name, Inset(0.0f, 0.0f));
    root.AddComponent<Engine::UI::Image>().SetColor(look.palette.dim);
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    Engine::SceneObject& panel = Element(root, "Panel", MenuWidgets::Centered(panelBox.size, panelBox.position));
    Shape(panel, ImageShape::RoundedRectangle, look.palette.panel, look.settings.layout.cornerRadius);
    auto& animator = panel.AddComponent<Engine::Animator>();
    // Unscaled time lets the pop play even when the game's time scale is zero.
    animator.SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    const PanelSettings::Timing& t = look.settings.timing;
    // The clip's name must stay equal to the one WinGamePanel and LoseGamePanel hash into ON_OPEN,
    // since they start the pop with that trigger.
    animator.AddClip(Engine::ProceduralClip::PopIn("OnOpen", t.popInSeconds, t.popInStartScale, t.popInPeakScale));
    return {&root, &group, &panel, &animator};
}

// Soft rays behind the title, turning on real time while the panel is up.
Engine::SceneObject& Glow(Engine::SceneObject& panel, const Look& look) {
    const PanelSettings::Layout& l = look.settings.layout;
    // The other measures are shares of this size. With 500, the halo is inset by 100 on each side
    // and so 300 across, and a ray is 50 wide, 500 long and rounded by 25, half its width, which
    // gives it round ends.
    const float size = l.glowSize;
    // Centred on the title.
    const Vector2 at{l.title.position.x, l.title.position.y - 0.5f * l.title.size.y};
    Engine::SceneObject& glow = Element(panel, "Glow", At({0.5f, 1.0f}, at, Vector2(size)));
    // At places the glow by its top edge, so the pivot is moved to the middle to make the position
    // above mean the centre and to let the glow turn on the spot. A title at y -40 that is 100
    // high puts that centre at -40 - 50 = -90.
    glow.GetComponent<Engine::UI::UIRect>()->SetPivot({0.5f, 0.5f});
    Shape(Element(glow, "Halo", Inset(0.2f * size, 0.2f * size, 0.2f * size, 0.2f * size)), ImageShape::Circle,
          look.palette.glow);
    const int rays = look.settings.timing.glowRays;
    // Each ray runs through the centre and shows on both sides, so half a turn is enough to fill
    // the circle: 4 rays stand at 0, 45, 90 and 135 degrees. With no rays the loop is skipped and
    // the division never happens.
    for (int i = 0; i < rays; ++i) {
        Engine::SceneObject& ray = Element(glow, "Ray", MenuWidgets::Centered({0.1f * size, size}, {0.0f, 0.0f}));
        ray.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f * static_cast<float>(i) / static_cast<float>(rays)});
        Shape(ray, ImageShape::RoundedRectangle, look.palette.glow, 0.05f * size);
    }
    glow.AddComponent<SpinningGlow>().SetTurnSeconds(look.settings.timing.glowTurnSeconds);
    // Starts switched off; the panel's ChangeActive switches it on and off together with the
    // group.
    glow.SetActive(false);
    return glow;
}

// The two texts that Header leaves empty, because their values are known only when the panel is
// shown.
struct Lines {
    Engine::UI::Text* level;
    Engine::UI::Text* gold;
};

// Title, level line and the gold figure beside its coin.
Lines Header(Engine::SceneObject& panel, const std::string& title, const Engine::Color& titleColour, const Look& look) {
    const PanelSettings::Layout& l = look.settings.layout;
    Line(panel, "Title", FromTop(l.title), l.title.fontSize, titleColour, HorizontalAlignment::Center).SetText(title);
    auto& level = Line(panel, "Level", FromTop(l.level), l.level.fontSize, look.palette.text, HorizontalAlignment::Center);
    Engine::SceneObject& row = Element(panel, "Gold", FromTop(l.gold));
    // The coin and the amount are laid out from the row's centre in units of the font size. At
    // size 40 the coin ends 6 left of the centre and the amount starts 6 right of it, leaving a
    // gap of 12 however many digits the amount has.
    const float font = l.gold.fontSize;
    Line(row, "Coin", {{0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}, {-0.15f * font, 0.0f}, {2.0f * font, 0.0f}}, font,
         look.palette.text, HorizontalAlignment::Right)
        .SetText("<sprite=0>");
    auto& gold = Line(row, "Amount", {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.5f}, {0.15f * font, 0.0f}, {6.0f * font, 0.0f}},
                      font, look.palette.accent, HorizontalAlignment::Left);
    return {&level, &gold};
}

// The accent-coloured button for a panel's main action. The result panels return theirs so that
// the keyboard can press it.
Engine::UI::Button& MainButton(Engine::SceneObject& panel, const char* name, const Box& box, const std::string& label,
                               const Look& look) {
    return LabelButton(panel, name, FromBottom(box), look.palette.accent, label, box.fontSize, look.palette.accentText,
                       look.menu);
}

// The same button in the quieter colours, for the choices the keyboard does not press.
Engine::UI::Button& OtherButton(Engine::SceneObject& panel, const char* name, const Box& box, const std::string& label,
                                const Look& look) {
    return LabelButton(panel, name, FromBottom(box), look.palette.button, label, box.fontSize, look.palette.text,
                       look.menu);
}

// The unlocked perks are the level-up screen's perk views: a tap opens the same details pop-up,
// drawn over the panels.
Engine::UI::Button& BuildWinPanel(Engine::SceneObject& canvas, const Look& look, const LevelUpSettings& perkViews) {
    const PanelSettings::Layout& l = look.settings.layout;
    const PanelSettings::Texts& texts = look.settings.texts;
    Frame frame = BuildFrame(canvas, "WinPanel", l.winPanel, look);
    Engine::SceneObject& glow = Glow(*frame.panel, look);
    const Lines lines = Header(*frame.panel, texts.winTitle, look.palette.win, look);

    // Covers the whole panel, so its children can be placed from the panel's top like the header,
    // and switching this one object off hides the caption and the list together.
    Engine::SceneObject& perks = Element(*frame.panel, "Perks", Inset(0.0f, 0.0f));
    Line(perks, "Caption", FromTop(l.perksCaption), l.perksCaption.fontSize, look.palette.dimText,
         HorizontalAlignment::Center)
        .SetText(texts.unlocked);
    Engine::SceneObject& list = Element(perks, "List", FromTop(l.perks));

    Engine::UI::Button& next = MainButton(*frame.panel, "NextLevel", l.nextLevel, texts.nextLevel, look);
    Engine::UI::Button& menu = OtherButton(*frame.panel, "Menu", l.winMenu, texts.menu, look);

    auto& panel = frame.root->AddComponent<WinGamePanel>();
    WinGamePanel::Widgets w;
    w._group = frame.group;
    w._currentLevelText = lines.level;
    w._earnedGoldText = lines.gold;
    w._perkPanel = &perks;
    w._perkParent = &list.GetTransform();
    // The panel copies this template once for each perk it shows, so the views are made at the win
    // and not here.
    w._perkViewTemplate = LevelUpWidgets::PerkViewTemplate(perkViews);
    w._glowImage = &glow;
    w._animator = frame.animator;
    // The distance between the centres of neighbouring views: a view 200 wide with a gap of 20
    // gives 220.
    w.perkSpacing = perkViews.layout.perkViewSize.x + l.perkGap;
    // The panel loses perkRowHeight when there is no perk to show. A caption at y -300 and a list
    // at y -350 that is 200 high give -300 - (-350 - 200) = 250.
    w._panelRect = frame.panel->GetComponent<Engine::UI::UIRect>();
    // From the caption's top to the row's bottom.
    w.perkRowHeight = l.perksCaption.position.y - (l.perks.position.y - l.perks.size.y);
    panel.SetWidgets(std::move(w));
    // The clicks hold the panel's address. The component sits on the root above these buttons, in
    // the same tree.
    next.OnClick.Add<&WinGamePanel::PlayNextLevel>(&panel);
    menu.OnClick.Add<&WinGamePanel::LoadMainMenu>(&panel);
    return next;
}

// Follows the win panel's steps without the perk row, and adds a revive button that the panel can
// take away.
Engine::UI::Button& BuildLosePanel(Engine::SceneObject& canvas, const Look& look) {
    const PanelSettings::Layout& l = look.settings.layout;
    const PanelSettings::Texts& texts = look.settings.texts;
    Frame frame = BuildFrame(canvas, "LosePanel", l.losePanel, look);
    Engine::SceneObject& glow = Glow(*frame.panel, look);
    const Lines lines = Header(*frame.panel, texts.loseTitle, look.palette.lose, look);
    Engine::UI::Button& retry = MainButton(*frame.panel, "Retry", l.retry, texts.retry, look);
    Engine::UI::Button& revive = OtherButton(*frame.panel, "Revive", l.revive, texts.revive, look);
    Engine::UI::Button& menu = OtherButton(*frame.panel, "Menu", l.loseMenu, texts.menu, look);

    auto& panel = frame.root->AddComponent<LoseGamePanel>();
    LoseGamePanel::Widgets w;
    w._group = frame.group;
    w._currentLevelText = lines.level;
    w._earnedGoldText = lines.gold;
    w._glowImage = &glow;
    w._animator = frame.animator;
    // The button's whole object, not just the button, so that switching it off removes its label
    // and background too.
    w._reviveButton = &revive.Object();
    // Replaces the default LOSE_SCREEN_DELAY with the designer's value.
    w.loseScreenDelay = look.settings.timing.loseScreenDelay;
    panel.SetWidgets(w);
    retry.OnClick.Add<&LoseGamePanel::Retry>(&panel);
    revive.OnClick.Add<&LoseGamePanel::Revive>(&panel);
    menu.OnClick.Add<&LoseGamePanel::OpenMenu>(&panel);
    return retry;
}

// The whole screen is the tap; the prompt strip along the bottom stays free of the upgrade window.
Engine::UI::Button& BuildTapToPlay(Engine::SceneObject& canvas, const Look& look) {
    const Box& prompt = look.settings.layout.prompt;
    Engine::SceneObject& root = Element(canvas, "TapToPlay", Inset(0.0f, 0.0f));
    // The image is fully transparent but still gives the button a surface over the whole screen to
    // catch the tap.
    root.AddComponent<Engine::UI::Image>().SetColor(Engine::Color::Clear());
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    auto& button = root.AddComponent<Engine::UI::Button>();
    // Anchored from the left to the right edge at the bottom, so a width of 0 means the full width
    // of the screen; only the height comes from the designer's box.
    Engine::SceneObject& strip = Element(root, "Prompt", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, prompt.position, {0.0f, prompt.size.y}});
    // It catches the pointer itself, so a finger on the strip is known to reach the tap.
    Shape(strip, ImageShape::Rectangle, look.palette.prompt).SetRaycastTarget(true);
    Line(strip, "Label", Inset(0.0f, 0.0f), prompt.fontSize, look.palette.accent, HorizontalAlignment::Center)
        .SetText(look.settings.texts.tapToPlay);
    auto& view = root.AddComponent<TapToPlayView>();
    view.SetCanvasGroup(group);
    button.OnClick.Add<&TapToPlayView::OnClick>(&view);
    return button;
}

}  // namespace

// Builds all panels on one canvas of their own, with a sort order that sets them apart from the
// other canvases.
void GameOverBuilder::Build(GameplayBuild& build) {
    // LoseGamePanel and ReviveView ask for RunRevive in their Construct, so the installer for it
    // is added along with the panels that need it.
    build.context.AddInstaller(std::make_shared<RunReviveInstaller>());
    const MenuStyle menuStyle(build.data.menu);
    const Look look{build.data.panels, Palette(build.data.panels.palette), menuStyle};

    Engine::SceneObject& canvasObject = build.scene.CreateObject("PanelsCanvas");
    auto& canvas = canvasObject.AddComponent<Engine::UI::Canvas>();
    canvas.SetReferenceResolution(Engine::UI::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    canvas.SetSortOrder(CanvasOrder::PANELS);

    Engine::UI::Button& tap = BuildTapToPlay(canvasObject, look);
    // Beside tap-to-play: the screen above its prompt strip.
    Engine::SceneObject& upgrades =
        Element(canvasObject, "UpgradeArea", Inset(0.0f, 0.0f, 0.0f, build.data.panels.layout.prompt.size.y));
    // With a strip 160 high the window's area ends 160 above the bottom edge of the screen.
    UpgradeWindowBuilder::Build(upgrades, build.data.menu, build.data.run.metaDescriptors,
                                UpgradeWindowBuilder::Kind::Gameplay);
    Engine::UI::Button& next = BuildWinPanel(canvasObject, look, build.data.levelUp);
    Engine::UI::Button& retry = BuildLosePanel(canvasObject, look);

    // The order is the precedence: a result panel's button is tried before the tap, which covers
    // the whole screen.
    canvasObject.AddComponent<PanelKeyboard>().SetMainButtons({&next, &retry, &tap});
    // Needs no widgets, since it looks up the avatar and the health bar in the scene when a revive
    // happens.
    canvasObject.AddComponent<ReviveView>();
}

}  // namespace Game
