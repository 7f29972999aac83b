/*
 * Assembles the gameplay overlays out of scene objects and components, with sizes, colours and
 * texts read from the level-up settings. Build makes the HUD row, the level-up screen, the details
 * pop-up and then the pause panel, which comes last because it needs the level-up view and the
 * pop-up. Views receive their widgets as raw pointers through SetUp; the run data and services
 * reach them separately through their Construct methods. The level-up view also gets a callback
 * into the pause panel, which ties the two together.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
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
// Every type a component here asks for in its Construct must be complete where it is added.
#include "Game/Backend/ITimeManager.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/DependencyInjection/Gameplay/PerkDetailsInstaller.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"
#include "Game/Frontend/Gameplay/UI/HudWidgets.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/ActivePerksList.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/ActivePerksPanel.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpWidgets.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PausePanel.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkDetailsView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkView.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"
#include "Game/Frontend/UI/CanvasOrder.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::UI::HorizontalAlignment;
using Engine::UI::ImageShape;
using namespace HudWidgets;

// Gives each overlay the same reference resolution, so a size in the settings means the same on
// all of them, and a sort order that decides which is drawn over which.
Engine::SceneObject& ScreenCanvas(Engine::Scene& scene, const char* name, int order) {
    Engine::SceneObject& root = scene.CreateObject(name);
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetReferenceResolution(Engine::UI::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    canvas.SetSortOrder(order);
    return root;
}

Place Centered(const MenuSettings::Box& box) { return At({0.5f, 0.5f}, box.position, box.size); }
// Size comes first here and position second, the reverse of At; both are Vector2, so swapped
// arguments still compile.
Place Centered(Vector2 size, Vector2 position) { return At({0.5f, 0.5f}, position, size); }

Engine::UI::Text& RichLine(Engine::SceneObject& parent, const char* name, const Place& place, float size,
                           const Engine::Color& colour, HorizontalAlignment alignment) {
    auto& text = Label(Element(parent, name, place), size, colour, alignment);
    text.SetRichText(true);
    return text;
}

// The word, the coin glyph and the price side by side, centred on the control.
Engine::UI::Text& RerollFace(Engine::SceneObject& control, const LevelUpSettings& s, const Engine::Color& word,
                             const Engine::Color& price) {
    // Offsets scale with the font around a line at 60% of the control's width: at size 40 the word
    // ends 14 units left of it and the price starts 44 units right.
    const float font = s.layout.reroll.fontSize;
    // The word ends left of the middle; the coin and the price follow it.
    RichLine(control, "Label", {{0.0f, 0.0f}, {0.6f, 1.0f}, {1.0f, 0.5f}, {-0.35f * font, 0.0f}, {0.0f, 0.0f}}, font, word,
             HorizontalAlignment::Right)
        .SetText(s.texts.reroll);
    RichLine(control, "Coin", At({0.6f, 0.5f}, {0.45f * font, 0.0f}, {font, font * 1.3f}), font, word, HorizontalAlignment::Center)
        .SetText("<sprite=0>");
    // The negative width takes back what the offset added, so the price box still ends at the
    // control's right edge. Its text is left for the caller to fill.
    return RichLine(control, "Price", {{0.6f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {1.1f * font, 0.0f}, {-1.1f * font, 0.0f}},
                    font, price, HorizontalAlignment::Left);
}

LevelUpView& BuildLevelUpScreen(GameplayBuild& build, const LevelUpStyle& style) {
    const LevelUpSettings& s = build.data.levelUp;
    const LevelUpSettings::Layout& l = s.layout;
    Engine::SceneObject& canvas = ScreenCanvas(build.scene, "LevelUpCanvas", CanvasOrder::LEVEL_UP);
    // The dimmed backdrop catches every pointer while open, so the field behind does not react.
    Engine::SceneObject& root = Element(canvas, "LevelUp", Inset(0.0f, 0.0f));
    root.AddComponent<Engine::UI::Image>().SetColor(style.dim);
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();

    // The animator sits on this child, not on the root, so the pop-in plays on the title, cards
    // and reroll while the dim layer stays put.
    Engine::SceneObject& content = Element(root, "Content", Inset(0.0f, 0.0f));
    auto& animator = content.AddComponent<Engine::Animator>();
    // Show sets the time scale to zero before it fires the trigger, so a clip on scaled time would
    // stand still.
    animator.SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    // LevelUpView fires its trigger by the hash of this same name; change one and the other must
    // follow.
    animator.AddClip(Engine::ProceduralClip::PopIn("OnOpen", s.animation.popInSeconds, s.animation.popInStartScale,
                                                   s.animation.popInPeakScale));
    RichLine(content, "Title", Centered(l.title), l.title.fontSize, style.title, HorizontalAlignment::Center).SetText(s.texts.title);
    // For cards alone: LevelUpView destroys the children it finds here on creation and scales this
    // object to fit tall columns.
    Engine::SceneObject& cards = Element(content, "Cards", Inset(0.0f, 0.0f));

    std::vector<Engine::UI::Text*> prices;
    Engine::UI::Button& reroll = LevelUpWidgets::RoundButton(content, "Reroll", Centered(l.reroll), style.reroll, "", l.reroll.fontSize,
                                                             style.text, style);
    prices.push_back(&RerollFace(reroll.Object(), s, style.text, style.price));
    // Takes the reroll button's exact place when gold is short. It has no Button component, so a
    // tap on it buys nothing.
    Engine::SceneObject& noMoney = Element(content, "RerollNoMoney", Centered(l.reroll));
    Shape(noMoney, ImageShape::RoundedRectangle, style.noMoney, std::min(l.cornerRadius, 0.5f * l.reroll.size.y));
    prices.push_back(&RerollFace(noMoney, s, style.dimText, style.dimText));
    noMoney.SetActive(false);

    // The cards may use the space between title and reroll, less one gap: a title bottom at 750, a
    // reroll top at -640 and a gap of 36 leave 1354. The floor of one card height keeps the view's
    // shrink factor above zero when the settings leave no room.
    const float titleBottom = l.title.position.y - 0.5f * l.title.size.y;
    const float rerollTop = l.reroll.position.y + 0.5f * l.reroll.size.y;
    LevelUpView::Layout layout{l.cardSize, l.cardGap, l.cardsY, std::max(titleBottom - rerollTop - l.cardGap, l.cardSize.y),
                               s.shieldSeconds};
    auto& view = root.AddComponent<LevelUpView>();
    view.SetUp({&group, &cards.GetTransform(), &reroll, &noMoney, std::move(prices), &animator},
               LevelUpWidgets::PerkCardTemplate(s), layout);
    return view;
}

void BuildPerksHud(GameplayBuild& build) {
    const LevelUpSettings& s = build.data.levelUp;
    const LevelUpSettings::Layout& l = s.layout;
    Engine::SceneObject& canvas = ScreenCanvas(build.scene, "PerksHudCanvas", CanvasOrder::PERKS_HUD);
    const float step = l.hudSlotSize + l.hudSlotGap;
    const int slots = ActivePerksList::MIN_SLOTS;
    // Adds 1.3 font heights for the level line under the icon; PerkViewTemplate subtracts the same
    // amount, which leaves a square icon of hudSlotSize.
    const Vector2 slotSize{l.hudSlotSize, l.hudSlotSize + 1.3f * l.hudLevelFont};
    Engine::SceneObject& row = Element(canvas, "ActivePerks",
                                       At({0.5f, 0.0f}, {0.0f, l.hudListY}, {step * static_cast<float>(slots), slotSize.y}));
    // Shown only: a tap there belongs to the touch controls under the HUD.
    const Engine::ObjectTemplate slotTemplate = LevelUpWidgets::PerkViewTemplate(s, slotSize, l.hudLevelFont, false);
    std::vector<PerkView*> views;
    for (int i = 0; i < slots; ++i) {
        Engine::SceneObject& slot = build.scene.Instantiate(slotTemplate, &row.GetTransform());
        slot.SetName("Perk" + std::to_string(i));
        // With eight slots the centres run from -3.5 to 3.5 steps around the middle of the row.
        slot.GetComponent<Engine::UI::UIRect>()->SetAnchoredPosition(
            {(static_cast<float>(i) - 0.5f * static_cast<float>(slots - 1)) * step, 0.0f});
        views.push_back(slot.GetComponent<PerkView>());
        // Hidden until ActivePerksList finds a perk for it; its refresh only switches on the slots
        // it fills.
        slot.SetActive(false);
    }
    row.AddComponent<ActivePerksList>().SetSlots(std::move(views));
}

PausePanel& BuildPausePanel(GameplayBuild& build, const LevelUpStyle& style, const LevelUpView& levelUp,
                            PerkDetailsView& details) {
    const LevelUpSettings& s = build.data.levelUp;
    const LevelUpSettings::Layout& l = s.layout;
    Engine::SceneObject& canvas = ScreenCanvas(build.scene, "PauseCanvas", CanvasOrder::PAUSE);
    Engine::SceneObject& root = Element(canvas, "PausePanel", Inset(0.0f, 0.0f));
    root.AddComponent<Engine::UI::Image>().SetColor(style.dim);
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();

    Engine::SceneObject& panel = Element(root, "Panel", Centered(l.pause));
    Shape(panel, ImageShape::RoundedRectangle, style.panel, l.cornerRadius);
    auto& animator = panel.AddComponent<Engine::Animator>();
    animator.SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    animator.AddClip(Engine::ProceduralClip::PopIn("OnOpen", s.animation.popInSeconds, s.animation.popInStartScale,
                                                   s.animation.popInPeakScale));

    // From the top: the title, the balls row, the passive row; the buttons at their own places.
    const float width = l.pause.size.x;
    // y is measured from the panel's middle, and each step adds two half heights and a gap. With a
    // height of 1400, a title font of 100, a gap of 30, a section font of 50 and rows of 200, the
    // title sits at 600, the balls heading at 465, the balls at 300, the passive heading at 135
    // and the passives at -30.
    const float top = 0.5f * l.pause.size.y;
    const float titleY = top - l.slotGap - 0.7f * l.pause.fontSize;
    RichLine(panel, "Title", Centered({width, 1.4f * l.pause.fontSize}, {0.0f, titleY}), l.pause.fontSize, style.title,
             HorizontalAlignment::Center)
        .SetText(s.texts.pauseTitle);
    const float rowHeight = l.perkViewSize.y;
    const float sectionHeight = 1.4f * l.sectionFont;
    float y = titleY - 0.7f * l.pause.fontSize - l.slotGap - 0.5f * sectionHeight;
    RichLine(panel, "BallsTitle", Centered({width, sectionHeight}, {0.0f, y}), l.sectionFont, style.dimText, HorizontalAlignment::Center)
        .SetText(s.texts.ballPerks);
    y -= 0.5f * sectionHeight + l.slotGap + 0.5f * rowHeight;
    Engine::SceneObject& balls = Element(panel, "Balls", Centered({width, rowHeight}, {0.0f, y}));
    y -= 0.5f * rowHeight + l.slotGap + 0.5f * sectionHeight;
    RichLine(panel, "PerksTitle", Centered({width, sectionHeight}, {0.0f, y}), l.sectionFont, style.dimText, HorizontalAlignment::Center)
        .SetText(s.texts.passivePerks);
    y -= 0.5f * sectionHeight + l.slotGap + 0.5f * rowHeight;
    Engine::SceneObject& passives = Element(panel, "Passives", Centered({width, rowHeight}, {0.0f, y}));
    auto& perks = panel.AddComponent<ActivePerksPanel>();
    // The step is one slot width plus the gap, so neighbouring slots stand exactly one gap apart.
    perks.SetUp(LevelUpWidgets::PerkViewTemplate(s), balls.GetTransform(), passives.GetTransform(), l.perkViewSize.x + l.slotGap);

    Engine::UI::Button& resume = LevelUpWidgets::RoundButton(panel, "Resume", Centered(l.resume), style.reroll, s.texts.resume,
                                                             l.resume.fontSize, style.text, style);
    Engine::UI::Button& menu = LevelUpWidgets::RoundButton(panel, "Menu", Centered(l.menu), style.button, s.texts.menu,
                                                           l.menu.fontSize, style.text, style);
    auto& pause = root.AddComponent<PausePanel>();
    pause.SetUp({&group, &perks, &animator, &resume, &menu, &details}, &levelUp);
    return pause;
}

}  // namespace

void LevelUpBuilder::Build(GameplayBuild& build) {
    const LevelUpStyle style(build.data.levelUp);
    BuildPerksHud(build);
    LevelUpView& levelUp = BuildLevelUpScreen(build, style);
    Engine::SceneObject& detailsCanvas = ScreenCanvas(build.scene, "PerkDetailsCanvas", CanvasOrder::PERK_DETAILS);
    PerkDetailsView& details = LevelUpWidgets::BuildPerkDetails(detailsCanvas, build.data.levelUp);
    // The installer is built around the finished pop-up, so the view has to exist first.
    build.context.AddInstaller(build.installers.AddComponent<PerkDetailsInstaller>(details));
    PausePanel& pause = BuildPausePanel(build, style, levelUp, details);
    // The level-up view asks this on each frame it is open. The lambda refers to the panel itself,
    // so the panel must live as long as the view can still call it.
    levelUp.SetKeysBlocked([&pause] { return pause.IsOpen(); });
}

}  // namespace Game
