/*
 * Gives HUD tests a world with exact numbers: a fixed screen, a linear projection and time that
 * moves only when a test steps it. The fixture builds the runtime, the UI system and a canvas; a
 * test then makes bars from BarTemplate, gives them something to follow with Target, changes a
 * model and calls Frames or Seconds before reading the result. A fake player model with real data
 * objects inside serves widgets that read the player.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/UI/HealthBar.h"
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"
#include "Game/Frontend/Gameplay/UI/HudWidgets.h"
#include "Game/Frontend/Gameplay/UI/UIFollower.h"

namespace HudTest {

using Engine::Vector3;

// The step of every simulated frame. Seconds rounds to the nearest whole number of these, so 0.2 s
// is 12 frames and 0.85 s is 51.
constexpr float FRAME = 1.0f / 60.0f;

// The player's model as the HUD reads it: hit points, experience and statuses.
class FakePlayerRunData : public Game::IPlayerRunData {
public:
    explicit FakePlayerRunData(const Game::ExperienceConfig& config, int maxHealth = 100)
        : health(maxHealth), experience(config) {}

    Engine::Vector3 Position() const override { return {}; }
    int UsedRerolls() const override { return 0; }
    // The accessors hand out references to the members below, so a change made by a test on a
    // public field is the same one a widget sees.
    Game::HealthData& HealthData() override { return health; }
    Game::BallsData& BallsData() override { return balls; }
    Game::PerksData& PerksData() override { return perks; }
    Game::StatisticsData& StatisticsData() override { return statistics; }
    Game::StatusesData& StatusesData() override { return statuses; }
    Game::ExperienceData& ExperienceData() override { return experience; }
    // Statistics, movement and rerolls are ignored: the position stays at the origin and the used
    // rerolls at 0 whatever is called.
    void ApplyStatistics(Game::EStatistic, float) override {}
    // Damage comes in as a positive amount and ChangeHealth takes a signed change, so 30 damage on
    // 100 leaves 70.
    void ReceiveDamage(int damage) override { health.ChangeHealth(-damage); }
    void UpdatePosition(Engine::Vector3) override {}
    void UseReroll() override {}

    Game::HealthData health;
    Game::ExperienceData experience;
    Game::BallsData balls;
    Game::PerksData perks;
    Game::StatisticsData statistics;
    Game::StatusesData statuses;
};

// A runtime with a UI system on a 1080 x 1920 screen, a screen canvas, and a camera replaced by a
// plain projection: world (x, y, z) lands on screen pixel (540 + 100 x, 960 + 100 y).
class HudFixture : public ::testing::Test {
protected:
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    HudFixture() {
        Engine::Log::SetConsoleEnabled(false);
        // Time is static and outlives a fixture, so it is reset before the new runtime starts;
        // otherwise one test's clock would carry over into the next.
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        ui = &runtime->AddSystem<Engine::UI::UISystem>(*runtime);
        ui->SetScreenSize({1080.0f, 1920.0f});
        // Never returns an empty result, and the depth is 10 whatever w.z is. World (1, 1, 0)
        // lands on (640, 1060), and the world origin on the middle of the screen.
        ui->SetWorldToScreen([](const Vector3& w) -> std::optional<Vector3> {
            return Vector3(540.0f + PIXELS_PER_UNIT * w.x, 960.0f + PIXELS_PER_UNIT * w.y, 10.0f);
        });
        canvasObject = &runtime->CreateObject("Canvas");
        canvasObject->AddComponent<Engine::UI::Canvas>();
    }
    ~HudFixture() override {
        // The runtime goes first, while the console is still off, so that messages from its
        // teardown stay silent too. The raw pointers below must not be used after this.
        runtime.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    // Nothing advances between calls: follow, show and hide effects appear only after at least one
    // step.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(FRAME);
    }
    // Whole frames covering `seconds`.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    Engine::Scene& Scene() { return runtime->ActiveScene(); }

    // An enemy-style bar like the scene's: a follower and the bar on the root, a slider with a
    // fill and the number under it.
    template <class Bar = Game::HealthBar>
    static Engine::ObjectTemplate BarTemplate(Game::HealthBar::Timing timing = {}) {
        // Timing is captured by value because the builder runs when the template is instantiated,
        // after BarTemplate has returned.
        return Engine::ObjectTemplate("Bar", [timing](Engine::SceneObject& root) {
            root.AddComponent<Engine::UI::UIRect>().SetSizeDelta({150.0f, 26.0f});
            auto& follower = root.AddComponent<Game::UIFollower>();
            Engine::SceneObject& sliderObject = Game::HudWidgets::Element(root, "Slider", Game::HudWidgets::Inset(0, 0));
            auto& slider = Game::HudWidgets::Bar(sliderObject, Engine::Color::Black(), Engine::Color::Red(), 13.0f);
            auto& text = Game::HudWidgets::Label(Game::HudWidgets::Element(sliderObject, "Text", Game::HudWidgets::Inset(0, 0)),
                                                 24.0f, Engine::Color::White(), Engine::UI::HorizontalAlignment::Center);
            // The bar comes last because SetWidgets needs the slider, text and follower made
            // above. Bar and follower share the root, so moving or deactivating that one object
            // affects the whole bar.
            auto& bar = root.AddComponent<Bar>();
            bar.SetWidgets(slider, text, follower);
            bar.SetTiming(timing);
        });
    }

    // A world object for bars to follow.
    Engine::Transform& Target(Vector3 position) {
        // Created outside the canvas, so its position is a world position that goes through the
        // projection above. The returned reference is good only while the runtime keeps the
        // object.
        Engine::SceneObject& o = runtime->CreateObject("Target");
        o.GetTransform().SetPosition(position);
        return o.GetTransform();
    }

    static std::string TextOf(const Game::HealthBar& bar) { return bar.Text()->GetText(); }

    std::unique_ptr<Engine::Runtime> runtime;
    // This and the canvas pointer refer to objects the runtime owns; they are not deleted here.
    Engine::UI::UISystem* ui = nullptr;
    Engine::SceneObject* canvasObject = nullptr;
};

}  // namespace HudTest
