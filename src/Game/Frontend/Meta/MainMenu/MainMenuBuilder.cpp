/*
 * Assembles the main menu in code. Build lays out one canvas from back to front: backdrop, top
 * bar, title, the holder of the biome cards, arrows, buttons and then the upgrade window. The
 * helpers before it turn layout numbers and a MenuStyle into object trees. Cards and level markers
 * are not placed here but handed over as templates, with a marker template inside the card
 * template. Build also connects clicks to MainMenuView, BiomeChooseView and UpgradeWindowView, so
 * each component must exist before its button is bound.
 */
#include "Game/Frontend/Meta/MainMenu/MainMenuBuilder.h"

#include <cmath>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Data/GameData.h"
// Every type a menu component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/ISaveStore.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Frontend/Meta/DebugTools/MenuDebugBuilder.h"
#include "Game/Frontend/Meta/MainMenu/BiomeChooseView.h"
#include "Game/Frontend/Meta/MainMenu/BiomeLevelIndicator.h"
#include "Game/Frontend/Meta/MainMenu/BiomeView.h"
#include "Game/Frontend/Meta/MainMenu/MainMenuView.h"
#include "Game/Frontend/Meta/MainMenu/MenuColumn.h"
#include "Game/Frontend/Meta/MainMenu/MenuKeyboard.h"
#include "Game/Frontend/Meta/MetaStatistics/MetaStatisticWidget.h"
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowBuilder.h"
#include "Game/Frontend/Meta/MetaStatistics/UpgradeWindowView.h"
#include "Game/Frontend/Meta/Settings/HapticSwitch.h"
#include "Game/Frontend/Meta/Settings/SoundSwitch.h"
#include "Game/Frontend/Meta/Widgets/MenuStyle.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"
#include "Game/Frontend/Meta/Widgets/SpinningGlow.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::UI::HorizontalAlignment;
using Engine::UI::ImageShape;
using namespace MenuWidgets;
using HudWidgets::Element;
using HudWidgets::Inset;
using HudWidgets::Shape;

// One level marker: a filled dot when done, a gold ring round a dot for the level to play, a dim
// dot when not reached.
Engine::ObjectTemplate MarkerTemplate(const MenuStyle& style) {
    const float size = style.settings.layout.markerSize;
    // Style is captured by value: the template may be run after Build has returned, when its local
    // style no longer exists.
    return Engine::ObjectTemplate("LevelMarker", [style, size](Engine::SceneObject& root) {
        root.AddComponent<Engine::UI::UIRect>().SetSizeDelta(Vector2(size));
        Engine::SceneObject& completed = Element(root, "Completed", Inset(0.0f, 0.0f));
        Shape(completed, ImageShape::Circle, style.completed);
        Engine::SceneObject& current = Element(root, "Current", Inset(0.0f, 0.0f));
        // At a size of 50 the ring is 7 thick and the dot, inset by 15 on each side, is 20 wide,
        // which leaves a gap of 8 between them.
        Shape(current, ImageShape::Ring, style.current).SetRingThickness(0.14f * size);
        Shape(Element(current, "Dot", Inset(0.3f * size, 0.3f * size, 0.3f * size, 0.3f * size)), ImageShape::Circle,
              style.current);
        // Inset by 12% on each side, so an unreached level is 76% as wide as a completed one.
        Engine::SceneObject& locked = Element(root, "Locked", Inset(0.12f * size, 0.12f * size, 0.12f * size, 0.12f * size));
        Shape(locked, ImageShape::Circle, style.locked);
        root.AddComponent<BiomeLevelIndicator>().SetIndicators(completed, current, locked);
    });
}

// A padlock over a darkened icon.
Engine::SceneObject& Lock(Engine::SceneObject& parent, float iconSize, const MenuStyle& style) {
    // The other parts hang under this disc, so a caller can show or hide the lock through the one
    // object returned.
    Engine::SceneObject& lock = Element(parent, "Lock", Inset(0.0f, 0.0f));
    Shape(lock, ImageShape::Circle, style.dim.WithAlpha(0.75f));
    // For an icon of 200, s is 84. The shackle reaches down to -0.19s and the body up to 0.08s, so
    // they overlap by 0.27s, about 23 units. The body is added later and covers the lower end of
    // the ring, which makes it look like a bow.
    const float s = 0.42f * iconSize;
    Engine::SceneObject& shackle = Element(lock, "Shackle", Centered({0.56f * s, 0.7f * s}, {0.0f, 0.16f * s}));
    Shape(shackle, ImageShape::Ring, style.text).SetRingThickness(0.12f * s);
    Engine::SceneObject& body = Element(lock, "Body", Centered({0.8f * s, 0.6f * s}, {0.0f, -0.22f * s}));
    Shape(body, ImageShape::RoundedRectangle, style.text, 0.12f * s);
    // Alpha is forced to 1 so that the body does not show through the keyhole, whatever alpha the
    // card colour has.
    Shape(Element(body, "Keyhole", Centered({0.14f * s, 0.2f * s}, {0.0f, 0.0f})), ImageShape::RoundedRectangle,
          style.card.WithAlpha(1.0f), 0.07f * s);
    return lock;
}

// Soft rays behind the icon, turning slowly.
Engine::SceneObject& Glow(Engine::SceneObject& parent, Vector2 at, float iconSize, const MenuStyle& style) {
    // For an icon of 200 the glow is 310 across and the halo 0.72 of that, about 223, so a rim of
    // it shows past the icon.
    const float size = 1.55f * iconSize;
    Engine::SceneObject& glow = Element(parent, "Glow", Centered(Vector2(size), at));
    Shape(Element(glow, "Halo", Inset(0.14f * size, 0.14f * size, 0.14f * size, 0.14f * size)), ImageShape::Circle,
          style.glow);
    const int rays = style.settings.animation.glowRays;
    for (int i = 0; i < rays; ++i) {
        Engine::SceneObject& ray = Element(glow, "Ray", Centered({0.12f * size, size}, {0.0f, 0.0f}));
        // Each ray is a bar through the centre and points both ways, so half a turn covers the
        // full circle: 6 rays stand 30 degrees apart from 0 to 150 and show 12 tips. With no rays
        // the loop is skipped and nothing is divided by zero.
        ray.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f * static_cast<float>(i) / static_cast<float>(rays)});
        Shape(ray, ImageShape::RoundedRectangle, style.glow, 0.06f * size);
    }
    glow.AddComponent<SpinningGlow>().SetTurnSeconds(style.settings.animation.glowTurnSeconds);
    return glow;
}

// The root fills its parent and stays put, while the visible parts sit under Content, the rect
// that is moved aside to hide a card. Later siblings draw over earlier ones, hence the order glow,
// icon, lock.
Engine::ObjectTemplate CardTemplate(const MenuStyle& style) {
    return Engine::ObjectTemplate("BiomeCard", [style](Engine::SceneObject& root) {
        const MenuSettings::Layout& l = style.settings.layout;
        root.AddComponent<Engine::UI::UIRect>().StretchToParent();
        Engine::SceneObject& content = Element(root, "Content", Inset(0.0f, 0.0f));
        Shape(content, ImageShape::RoundedRectangle, style.card, style.radius);
        Engine::SceneObject& glow = Glow(content, {0.0f, l.iconY}, l.iconSize, style);
        Engine::SceneObject& iconObject = Element(content, "Icon", Centered(Vector2(l.iconSize), {0.0f, l.iconY}));
        auto& icon = iconObject.AddComponent<ShapeIcon>();
        icon.SetLibrary(style.settings.icons);
        // Lock fills its parent, so it gets a holder with the icon's size and place.
        Engine::SceneObject& lock = Lock(Element(content, "LockHolder", Centered(Vector2(l.iconSize), {0.0f, l.iconY})),
                                         l.iconSize, style);
        auto& name = Line(content, "Name", Centered({l.card.size.x - 2.0f * l.margin, 1.4f * l.card.fontSize}, {0.0f, l.nameY}),
                          l.card.fontSize, style.text, HorizontalAlignment::Center);
        Engine::SceneObject& markers = Element(content, "Levels", Centered({l.card.size.x, l.markerSize}, {0.0f, l.markersY}));
        auto& levels = Line(content, "LevelsDone", Centered({l.card.size.x, 1.4f * l.levelsFont}, {0.0f, l.levelsY}),
                            l.levelsFont, style.accent, HorizontalAlignment::Center);

        BiomeView::Widgets w;
        w.biomeName = &name;
        w.lockIcon = &lock;
        w.biomeIcon = &icon;
        w.biomeLevelIndicatorTemplate = MarkerTemplate(style);
        w.biomeLevelRoot = &markers.GetTransform();
        w.biomeLevelContent = content.GetComponent<Engine::UI::UIRect>();
        w.levels = &levels;
        w.glow = &glow;
        // Measured centre to centre: a marker of 60 with a gap of 16 gives 76.
        w.markerSpacing = l.markerSize + l.markerGap;
        root.AddComponent<BiomeView>().SetWidgets(std::move(w));
    });
}

// A switch button: its two state objects carry their own look, one shown at a time.
template <class Switch>
Engine::UI::Button& SwitchButton(Engine::SceneObject& parent, const char* name, const HudWidgets::Place& place,
                                 const char* onText, const char* offText, const MenuStyle& style) {
    const float font = 0.7f * style.settings.layout.topBarFont;
    // The button's own label stays empty because the On and Off objects each bring their text.
    Engine::UI::Button& button = LabelButton(parent, name, place, style.track, "", font, style.text, style);
    Engine::SceneObject& on = Element(button.Object(), "On", Inset(0.0f, 0.0f));
    Shape(on, ImageShape::RoundedRectangle, style.accent, 0.5f * place.sizeDelta.y);
    Line(on, "Label", Inset(0.0f, 0.0f), font, style.accentText, HorizontalAlignment::Center).SetText(onText);
    Engine::SceneObject& off = Element(button.Object(), "Off", Inset(0.0f, 0.0f));
    Line(off, "Label", Inset(0.0f, 0.0f), font, style.dimText, HorizontalAlignment::Center).SetText(offText);
    // Switch needs a SetStates that takes both objects. Neither is hidden here, so which one shows
    // is left to the component.
    auto& component = button.Object().AddComponent<Switch>();
    component.SetStates(on, off);
    return button;
}

// Gold sits at the left end; the switches are placed inwards from the right, haptics outermost and
// sound beside it.
void BuildTopBar(Engine::SceneObject& canvas, const MenuStyle& style) {
    const MenuSettings::Layout& l = style.settings.layout;
    Engine::SceneObject& bar = Element(canvas, "TopBar", HudWidgets::EdgeBar(true, l.margin, l.topBarHeight, l.margin));
    Shape(bar, ImageShape::RoundedRectangle, style.panel, style.radius);
    Engine::SceneObject& gold = Element(bar, "Gold", {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {l.margin, 0.0f}, {4.0f * l.topBarFont, 0.0f}});
    UpgradeWindowBuilder::BuildGoldCounter(gold, l.topBarFont, style.settings);
    // The space left above and below a switch is also used at its side and between the two. A bar
    // 100 high with switches of 200 by 60 gives 20, so haptics ends 20 from the right edge and
    // sound 240 from it, 20 past the left side of haptics.
    const float pad = 0.5f * (l.topBarHeight - l.switchSize.y);
    auto& haptics = SwitchButton<HapticSwitch>(bar, "HapticSwitch", HudWidgets::At({1.0f, 0.5f}, {-pad, 0.0f}, l.switchSize),
                                               "Haptics: On", "Haptics: Off", style);
    haptics.OnClick.Add<&HapticSwitch::SwitchHaptics>(haptics.Object().GetComponent<HapticSwitch>());
    auto& sound = SwitchButton<SoundSwitch>(
        bar, "SoundSwitch", HudWidgets::At({1.0f, 0.5f}, {-2.0f * pad - l.switchSize.x, 0.0f}, l.switchSize), "Sound: On",
        "Sound: Off", style);
    sound.OnClick.Add<&SoundSwitch::SwitchSound>(sound.Object().GetComponent<SoundSwitch>());
}

}  // namespace

void MainMenuBuilder::Build(Engine::Scene& scene, const GameData& data) {
    // The menu decides itself what Escape does: close the window, or quit.
    scene.SetQuitsOnEscape(false);
    const MenuStyle style(data.menu);
    const MenuSettings::Layout& l = data.menu.layout;
    const MenuSettings::Texts& texts = data.menu.texts;

    Engine::SceneObject& canvasObject = scene.CreateObject("MenuCanvas");
    auto& canvas = canvasObject.AddComponent<Engine::UI::Canvas>();
    canvas.SetReferenceResolution(Engine::UI::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    // Created first, so what follows draws over it.
    Shape(Element(canvasObject, "Backdrop", Inset(0.0f, 0.0f)), ImageShape::Rectangle, style.backdrop);

    BuildTopBar(canvasObject, style);
    Engine::UI::Text& title =
        Line(canvasObject, "Title", Centered(l.title), l.title.fontSize, style.accent, HorizontalAlignment::Center);
    title.SetText(texts.title);

    Engine::SceneObject& cards = Element(canvasObject, "BiomeCards", Centered(l.card));
    Engine::UI::Button& previous = ArrowButton(canvasObject, "PreviousBiome", l.previous, false, style);
    Engine::UI::Button& next = ArrowButton(canvasObject, "NextBiome", l.next, true, style);
    Engine::UI::Button& start =
        LabelButton(canvasObject, "Start", Centered(l.start), style.accent, texts.play, l.start.fontSize, style.accentText, style);
    Engine::UI::Button& endless =
        LabelButton(canvasObject, "Endless", Centered(l.endless), style.track, texts.endless, l.endless.fontSize, style.text, style);
    Engine::UI::Button& upgrades = LabelButton(canvasObject, "Upgrades", Centered(l.upgrades), style.track, texts.upgrades,
                                               l.upgrades.fontSize, style.text, style);

    // SetMembers reads the positions at once, so the buttons must be laid out by now. The order
    // given here is the order of the places from top to bottom.
    canvasObject.AddComponent<MenuColumn>().SetMembers({start.Object().GetComponent<Engine::UI::UIRect>(),
                                                        endless.Object().GetComponent<Engine::UI::UIRect>(),
                                                        upgrades.Object().GetComponent<Engine::UI::UIRect>()});

    auto& menu = canvasObject.AddComponent<MainMenuView>();
    start.OnClick.Add<&MainMenuView::OnClickNormal>(&menu);
    endless.OnClick.Add<&MainMenuView::OnClickEndlessMode>(&menu);

    auto& chooser = cards.AddComponent<BiomeChooseView>();
    // The list is filled by position, and next stands before previous; both are button pointers,
    // so a swap would compile and reverse the arrows. The biomes are passed by address, so data
    // has to outlive the menu.
    chooser.SetWidgets({CardTemplate(style), &data.run.biomes, &cards.GetTransform(), &next, &previous, &start, &endless});
    next.OnClick.Add<&BiomeChooseView::NextBiome>(&chooser);
    previous.OnClick.Add<&BiomeChooseView::PreviousBiome>(&chooser);

    // Last, so it draws over everything else.
    UpgradeWindowView& window =
        UpgradeWindowBuilder::Build(canvasObject, data.menu, data.run.metaDescriptors, UpgradeWindowBuilder::Kind::Menu);
    upgrades.OnClick.Add<&UpgradeWindowView::Open>(&window);
    // The window's top edge would cut the title in half; its own title names the screen meanwhile.
    window.SetHiddenWhileOpen(&title.Object());

    // Filled after the window is built, since its stat cards and close button are collected from
    // it. The order of each list is the focus order, so the close button comes after the upgrades.
    MenuKeyboard::Widgets keys;
    keys.window = &window;
    keys.previous = &previous;
    keys.next = &next;
    keys.menuButtons = {&start, &endless, &upgrades};
    for (MetaStatisticWidget* widget : window.Parts()._stats) keys.windowButtons.push_back(widget->Parts()._button);
    keys.windowButtons.push_back(window.Parts()._closeButton);
    canvasObject.AddComponent<MenuKeyboard>().SetWidgets(std::move(keys));
    MenuDebugBuilder::Build(scene, data);
}

}  // namespace Game
