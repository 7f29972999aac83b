/*
 * Checks two HUD elements that follow the player's hit points: a red flash on damage and the
 * health bar. Both are given their widgets first and the player's run data through Construct after
 * that, and then react inside each ChangeHealth call, so most checks need no frame in between. The
 * flash also fades over real time, which the tests move on with Seconds.
 */
#include <gtest/gtest.h>

#include "Engine/UI/CanvasGroup.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/UI/DamageView.h"
#include "Game/Frontend/Gameplay/UI/PlayerHealthBar.h"
#include "HudFixture.h"

namespace {

using HudTest::FakePlayerRunData;
using HudTest::HudFixture;

class PlayerHudTest : public HudFixture {
protected:
    // Must stay declared above player, whose constructor takes it: members are built in the order
    // of their declaration.
    Game::ExperienceConfig config{std::vector<int>{10}};
    FakePlayerRunData player{config, 100};
};

// The flash fades over 3 s of real time; hits during a flash leave it alone.
TEST_F(PlayerHudTest, DamageFlashShowsOnLossesOnly) {
    Engine::SceneObject& o = runtime->CreateObject("Flash", &canvasObject->GetTransform());
    auto& group = o.AddComponent<Engine::UI::CanvasGroup>();
    auto& view = o.AddComponent<Game::DamageView>();
    view.SetGroup(group, 3.0f);
    view.Construct(player);
    Frames(1);
    EXPECT_EQ(group.Alpha(), 0.0f);

    player.health.ChangeHealth(+0);
    player.health.ChangeHealth(+10);  // a heal
    Frames(1);
    EXPECT_EQ(group.Alpha(), 0.0f) << "a heal does not flash";

    player.health.ChangeHealth(-10);
    EXPECT_EQ(group.Alpha(), 1.0f);
    Seconds(1.0f);
    player.health.ChangeHealth(-10);  // a second hit 1 s into the flash
    Seconds(0.5f);
    // The fade is linear: 1.5 s into 3 s leaves 1 - 1.5 / 3 = 0.5. A restart at the second hit
    // would leave about 0.83, far outside the tolerance.
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.02f) << "the second hit did not restart the flash";

    Engine::Time::SetTimeScale(0.0f);  // the flash keeps fading while the game is frozen
    // Brings the flash to 3.1 s in all, just past its 3 s.
    Seconds(1.6f);
    EXPECT_EQ(group.Alpha(), 0.0f);
    player.health.ChangeHealth(-10);
    EXPECT_EQ(group.Alpha(), 1.0f) << "a hit after the flash ended flashes again";
    // The time scale is global, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}

class PlayerHealthBarTest : public PlayerHudTest {
protected:
    // Creates the avatar before the bar, because the bar is not handed the avatar or its flag and
    // has to find them in the scene. The frame at the end lets the bar settle before a test reads
    // it.
    Game::PlayerHealthBar& MakeBar(bool avatarCarriesBar) {
        Engine::SceneObject& avatar = runtime->CreateObject("Avatar");
        avatar.AddComponent<Game::PlayerAvatar>().SetShowOverHpBar(avatarCarriesBar);
        Engine::SceneObject& o = runtime->CreateObject("PlayerHealthBar", &canvasObject->GetTransform());
        using namespace Game::HudWidgets;
        slider = &Bar(Element(o, "Bar", Inset(0, 0)), Engine::Color::Black(), Engine::Color::Red(), 10.0f);
        text = &Label(Element(o, "Text", Inset(0, 0)), 30.0f, Engine::Color::White(), Engine::UI::HorizontalAlignment::Center);
        auto& bar = o.AddComponent<Game::PlayerHealthBar>();
        bar.SetWidgets(*slider, *text);
        bar.Construct(player);
        Frames(1);
        return bar;
    }
    // Null until MakeBar has run. The scene objects own both widgets.
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::Text* text = nullptr;
};

TEST_F(PlayerHealthBarTest, FollowsHitPointsUntilDeathThenShowsZero) {
    Game::PlayerHealthBar& bar = MakeBar(false);
    EXPECT_EQ(text->GetText(), "100");
    player.health.ChangeHealth(-30);
    EXPECT_EQ(text->GetText(), "70");
    // The slider works in hit points up to the maximum, not in a share from 0 to 1.
    EXPECT_FLOAT_EQ(slider->Value(), 70.0f);

    // Takes the last 70 points. The bar stops listening at death, so the higher maximum and the
    // heal that follow must not show.
    player.health.ChangeHealth(-70);
    EXPECT_FALSE(bar.IsListening());
    player.health.ChangeMaxHealth(50);
    player.health.ChangeHealth(+40);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(slider->MaxValue(), 100.0f) << "0 of the maximum at death";
}

TEST_F(PlayerHealthBarTest, HidesWhenTheAvatarCarriesItsOwnBar) {
    Game::PlayerHealthBar& bar = MakeBar(true);
    // The bar is hidden by a zero scale.
    EXPECT_EQ(bar.GetTransform().LocalScale(), Engine::Vector3(0.0f));
    EXPECT_FALSE(bar.IsListening());
    const std::string before = text->GetText();
    player.health.ChangeHealth(-30);
    EXPECT_EQ(text->GetText(), before) << "never listens to the player's hit points";
}

}  // namespace
