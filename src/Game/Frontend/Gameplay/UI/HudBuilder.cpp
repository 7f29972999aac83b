/*
 * Builds the run's HUD from the settings and palette in the game data, on three canvases: floating
 * bars and damage numbers, the fixed panels, and the damage flash. The fixed panels are created
 * directly, and their view components receive the widgets made for them. Repeated or injected
 * objects are described by templates instead, whose lambdas can run after Build has returned. The
 * bar pool and those templates reach the rest of the game through installers.
 */
#include "Game/Frontend/Gameplay/UI/HudBuilder.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Data/GameData.h"
// Every type a HUD component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Configs/IExperienceConfig.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"
#include "Game/Utilities/IInitializer.h"
#include "Game/DependencyInjection/Gameplay/CharacterViewInstaller.h"
#include "Game/DependencyInjection/Gameplay/GameplayInstaller.h"
#include "Game/DependencyInjection/Gameplay/HealthBarPoolInstaller.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/UI/BiomeLevel/BiomeInfoView.h"
#include "Game/Frontend/Gameplay/UI/BiomeLevel/BiomeLevelProgress.h"
#include "Game/Frontend/Gameplay/UI/CharacterViewFactory.h"
#include "Game/Frontend/Gameplay/UI/DamageView.h"
#include "Game/Frontend/Gameplay/UI/ExperienceBar.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingText.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingTextManager.h"
#include "Game/Frontend/Gameplay/UI/HealthBar.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPlayer.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"
#include "Game/Frontend/Gameplay/UI/HudWidgets.h"
#include "Game/Frontend/Gameplay/UI/PlayerHealthBar.h"
#include "Game/Frontend/Gameplay/UI/UIFollower.h"
#include "Game/Frontend/UI/CanvasOrder.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::UI::HorizontalAlignment;
using Engine::UI::ImageShape;
using namespace HudWidgets;

// Layout at the 1080 x 1920 reference, in canvas units.
constexpr float MARGIN = 24.0f;
constexpr float TOP_HEIGHT = 196.0f;
constexpr float EXPERIENCE_HEIGHT = 96.0f;
constexpr float PANEL_RADIUS = 34.0f;

struct Style {
    Engine::Color panel, track, text, health, experience, accent, flash;

    explicit Style(const HudSettings::Palette& p)
        : panel(ColourOf(p.panel)),
          track(ColourOf(p.track)),
          text(ColourOf(p.text)),
          health(ColourOf(p.health)),
          experience(ColourOf(p.experience)),
          accent(ColourOf(p.accent)),
          flash(ColourOf(p.flash)) {}
};

Engine::SceneObject& ScreenCanvas(Engine::Scene& scene, const char* name, int order) {
    Engine::SceneObject& root = scene.CreateObject(name);
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetReferenceResolution(Engine::UI::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    canvas.SetSortOrder(order);
    return root;
}

// A floating hit-point bar: the follower and the bar on the root, the slider (scaled to show and
// hide) holding the track, the fill and the number.
template <class BarType>
Engine::ObjectTemplate HealthBarTemplate(const char* name, const HudSettings::HealthBars& settings,
                                         Engine::Vector3 offset, float scale, const Style& style) {
    // Both settings and style are reference parameters, but capturing them by copy stores the
    // objects themselves, so the template does not depend on the Style that is local to Build.
    return Engine::ObjectTemplate(name, [settings, offset, scale, style](Engine::SceneObject& root) {
        auto& rect = root.AddComponent<Engine::UI::UIRect>();
        // Scale goes into the size, radius and font rather than the slider's transform, whose x
        // scale the show and hide animation overwrites. At 1.25 a 100 x 16 setting gives a 125 x
        // 20 rect with a radius of 10.
        rect.SetSizeDelta(settings.size * scale);
        auto& follower = root.AddComponent<UIFollower>();
        follower.SetOffset(offset);
        Engine::SceneObject& sliderObject = Element(root, "Slider", Inset(0.0f, 0.0f));
        const float radius = 0.5f * settings.size.y * scale;
        auto& slider = Bar(sliderObject, style.track, style.health, radius);
        // Made after Bar has added the fill area, so the number is the later sibling and draws
        // over the fill. Being under the slider, it is squashed along with it.
        Engine::SceneObject& textObject = Element(sliderObject, "Text", Inset(0.0f, 0.0f));
        auto& text = Label(textObject, settings.fontSize * scale, style.text, HorizontalAlignment::Center);
        auto& bar = root.AddComponent<BarType>();
        bar.SetWidgets(slider, text, follower);
        // The values are positional: their order has to match HealthBar::Timing, and swapped
        // floats would still compile.
        bar.SetTiming({settings.showSeconds, settings.hideDelay, settings.hideSeconds});
    });
}

Engine::ObjectTemplate FloatingTextTemplate(const HudSettings::FloatingTexts& settings, const Style& style) {
    return Engine::ObjectTemplate("FloatingText", [settings, style](Engine::SceneObject& root) {
        auto& rect = root.AddComponent<Engine::UI::UIRect>();
        rect.SetSizeDelta({240.0f, settings.fontSize * 1.4f});
        // The label goes on the root itself, because the wired template in BuildSpatialLayer looks
        // up Text there.
        Label(root, settings.fontSize, style.text, HorizontalAlignment::Center);
        // Its pool is handed over when the manager makes it.
        root.AddComponent<FloatingText>();
    });
}

void BuildSpatialLayer(GameplayBuild& build, const Style& style) {
    const HudSettings& hud = build.data.hud;
    Engine::SceneObject& spatial = ScreenCanvas(build.scene, "SpatialCanvas", CanvasOrder::SPATIAL);

    Engine::SceneObject& bars = Element(spatial, "HealthBars", Inset(0.0f, 0.0f));
    auto& pool = bars.AddComponent<HealthBarPool>();
    pool.Setup(HealthBarTemplate<HealthBar>("EnemyHealthBar", hud.healthBars, hud.healthBars.enemyOffset, 1.0f, style),
               bars.GetTransform(), hud.healthBars.poolSize);
    build.context.AddInstaller(build.installers.AddComponent<HealthBarPoolInstaller>(pool));

    Engine::SceneObject& views = Element(spatial, "CharacterViews", Inset(0.0f, 0.0f));
    Engine::ObjectTemplate playerBar =
        HealthBarTemplate<HealthBarPlayer>("PlayerFloatingHealthBar", hud.healthBars, hud.healthBars.playerOffset, 1.25f, style);
    // The factory template keeps this pointer, so the CharacterViews object has to exist whenever
    // the template is built.
    Engine::Transform* viewsRoot = &views.GetTransform();
    Engine::ObjectTemplate factory("CharacterViewFactory", [viewsRoot, playerBar](Engine::SceneObject& root) {
        root.AddComponent<CharacterViewFactory>().Setup(*viewsRoot, playerBar);
    });
    build.context.AddInstaller(build.installers.AddComponent<CharacterViewInstaller>(views.GetTransform(), factory));

    // Damage numbers over everything else of this layer.
    Engine::SceneObject& texts = Element(spatial, "FloatingTexts", Inset(0.0f, 0.0f));
    const HudSettings::FloatingTexts& floating = hud.floatingTexts;
    Engine::ObjectTemplate textTemplate = FloatingTextTemplate(floating, style);
    Engine::ObjectTemplate manager("FloatingTextManager", [textTemplate, floating](Engine::SceneObject& root) {
        root.AddComponent<Engine::UI::UIRect>().StretchToParent();
        auto& m = root.AddComponent<FloatingTextManager>();
        // Nested because each text needs its manager, which exists only once the outer lambda has
        // added it. Capturing m by reference binds to the component, not to the local name, so it
        // stays valid as long as the component lives.
        Engine::ObjectTemplate wired("FloatingText", [textTemplate, &m, floating](Engine::SceneObject& text) {
            // Build must come first: it adds the Text and FloatingText that the next line
            // dereferences without a check.
            textTemplate.Build(text);
            text.GetComponent<FloatingText>()->Setup(*text.GetComponent<Engine::UI::Text>(), m, floating.rise);
        });
        m.Setup(wired, {floating.poolSize, floating.offset, floating.displayTime, floating.fadeTime});
    });
    // The installer has to be on the installers object by now; if it is not, the manager template
    // is not handed over.
    if (auto* installer = build.installers.GetComponent<GameplayInstaller>())
        installer->SetFloatingTextManager(texts.GetTransform(), manager);
}

void BuildTopPanel(Engine::SceneObject& hud, const Style& style) {
    Engine::SceneObject& top = Element(hud, "TopPanel", EdgeBar(true, MARGIN, TOP_HEIGHT, MARGIN));
    Shape(top, ImageShape::RoundedRectangle, style.panel, PANEL_RADIUS);
    // Equals an inset of 36 on the left and none on the right: the width shrinks by 36 and the
    // centre shifts by 18. The level label mirrors this, so the two meet at 62% of the panel width
    // with 36 units free at the outer sides.
    auto& name = Label(Element(top, "BiomeName", {{0.0f, 0.45f}, {0.62f, 1.0f}, {0.5f, 0.5f}, {18.0f, -6.0f}, {-36.0f, 0.0f}}),
                       54.0f, style.text, HorizontalAlignment::Left);
    auto& level = Label(Element(top, "BiomeLevel", {{0.62f, 0.45f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-18.0f, -6.0f}, {-36.0f, 0.0f}}),
                        46.0f, style.accent, HorizontalAlignment::Right);
    top.AddComponent<BiomeInfoView>().SetWidgets(name, level);

    // Sits 40 units above the panel's bottom edge, 30 high, with 72 / 2 = 36 clear on each side.
    // The radius of 15 is half the height, which gives round ends.
    Engine::SceneObject& progress = Element(top, "LevelProgress", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {-72.0f, 30.0f}});
    auto& slider = Bar(progress, style.track, style.accent, 15.0f);
    slider.SetValueWithoutNotify(1.0f);  // every enemy of the level still to kill
    top.AddComponent<BiomeLevelProgress>().SetSlider(slider);
}

void BuildExperiencePanel(Engine::SceneObject& hud, const Style& style) {
    // The offset is 2 x 24 + 196 - 4 = 240. The top panel ends at 24 + 196 = 220, so the gap is
    // 20, and a change of TOP_HEIGHT moves this panel along.
    Engine::SceneObject& panel =
        Element(hud, "ExperiencePanel", EdgeBar(true, 2.0f * MARGIN + TOP_HEIGHT - 4.0f, EXPERIENCE_HEIGHT, MARGIN));
    Shape(panel, ImageShape::RoundedRectangle, style.panel, EXPERIENCE_HEIGHT * 0.5f);
    Engine::SceneObject& badge = Element(panel, "LevelBadge", At({0.0f, 0.5f}, {12.0f, 0.0f}, {76.0f, 76.0f}));
    Shape(badge, ImageShape::Circle, style.experience);
    // Full alpha keeps the digits solid on the badge even when the panel colour is translucent.
    auto& level = Label(Element(badge, "Level", Inset(0.0f, 0.0f)), 38.0f, style.panel.WithAlpha(1.0f), HorizontalAlignment::Center);
    // Shrinking by 280 and shifting by -22 leaves 118 units on the left and 162 on the right. The
    // badge ends at 12 + 76 = 88 and the percent label starts 30 + 120 = 150 from the right edge,
    // so the bar clears them by 30 and 12. Resizing one of the three means checking the others.
    Engine::SceneObject& barObject = Element(panel, "Experience", {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {-22.0f, 0.0f}, {-280.0f, 36.0f}});
    auto& slider = Bar(barObject, style.track, style.experience, 18.0f);
    auto& percent = Label(Element(panel, "Percent", {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-30.0f, 0.0f}, {120.0f, 0.0f}}),
                          36.0f, style.text, HorizontalAlignment::Right);
    panel.AddComponent<ExperienceBar>().SetWidgets(slider, level, percent);
}

void BuildPlayerBar(Engine::SceneObject& hud, const Style& style) {
    Engine::SceneObject& panel = Element(hud, "PlayerHealthBar", At({0.5f, 0.0f}, {0.0f, 36.0f}, {640.0f, 92.0f}));
    Shape(panel, ImageShape::RoundedRectangle, style.panel, 46.0f);
    Label(Element(panel, "Caption", At({0.0f, 0.5f}, {28.0f, 0.0f}, {80.0f, 60.0f})), 36.0f, style.health,
          HorizontalAlignment::Left)
        .SetText("HP");
    // Inside the 640 x 92 panel this leaves 504 x 48, so the radius of 24 is half the height. The
    // left inset of 110 clears the caption, which ends at 28 + 80 = 108.
    Engine::SceneObject& barObject = Element(panel, "Bar", Inset(110.0f, 26.0f, 22.0f, 22.0f));
    auto& slider = Bar(barObject, style.track, style.health, 24.0f);
    auto& text = Label(Element(barObject, "Text", Inset(0.0f, 0.0f)), 34.0f, style.text, HorizontalAlignment::Center);
    panel.AddComponent<PlayerHealthBar>().SetWidgets(slider, text);
}

void BuildDamageFlash(GameplayBuild& build, const Style& style) {
    Engine::SceneObject& canvas = ScreenCanvas(build.scene, "DamageFlash", CanvasOrder::DAMAGE_FLASH);
    Engine::SceneObject& flash = Element(canvas, "Flash", Inset(0.0f, 0.0f));
    Shape(flash, ImageShape::Rectangle, style.flash);
    auto& group = flash.AddComponent<Engine::UI::CanvasGroup>();
    // The flash covers the whole canvas, so it starts invisible, and its group takes no input that
    // is meant for what lies beneath.
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    flash.AddComponent<DamageView>().SetGroup(group, build.data.hud.damageFlashSeconds);
}

}  // namespace

void HudBuilder::Build(GameplayBuild& build) {
    const Style style(build.data.hud.palette);
    // The avatar is placed by its own builder; the option that decides which player bar shows is
    // HUD data.

    BuildSpatialLayer(build, style);
    Engine::SceneObject& hud = ScreenCanvas(build.scene, "Hud", CanvasOrder::HUD);
    BuildTopPanel(hud, style);
    BuildExperiencePanel(hud, style);
    BuildPlayerBar(hud, style);
    BuildDamageFlash(build, style);
}

}  // namespace Game
