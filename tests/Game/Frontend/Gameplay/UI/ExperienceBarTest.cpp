/*
 * Feeds experience gains to a player and checks what the bar shows: slider value and maximum,
 * percent and level text. Each table row runs through Show, which builds fresh widgets and a fresh
 * player, so no progress carries over between rows.
 */
#include <gtest/gtest.h>

#include "Game/Frontend/Gameplay/UI/ExperienceBar.h"
#include "HudFixture.h"

namespace {

using HudTest::FakePlayerRunData;
using HudTest::HudFixture;

struct Shown {
    float value, max;
    std::string percent, level;
};

class ExperienceBarTest : public HudFixture {
protected:
    // Thresholds are the experience needed for each level in turn. The gains are added one by one
    // after Construct, so the bar has to follow the changes rather than read a finished total. The
    // result holds copies of the texts.
    Shown Show(const std::vector<int>& thresholds, const std::vector<int>& gains) {
        Game::ExperienceConfig config(thresholds);
        FakePlayerRunData player(config);
        Engine::SceneObject& o = runtime->CreateObject("Experience", &canvasObject->GetTransform());
        using namespace Game::HudWidgets;
        auto& slider = Bar(Element(o, "Bar", Inset(0, 0)), Engine::Color::Black(), Engine::Color::Green(), 10.0f);
        auto& level = Label(Element(o, "Level", Inset(0, 0)), 30.0f, Engine::Color::White(), Engine::UI::HorizontalAlignment::Center);
        auto& percent = Label(Element(o, "Percent", Inset(0, 0)), 30.0f, Engine::Color::White(), Engine::UI::HorizontalAlignment::Center);
        auto& bar = o.AddComponent<Game::ExperienceBar>();
        bar.SetWidgets(slider, level, percent);
        bar.Construct(player, config);
        for (int gain : gains) player.experience.AddExperience(gain);
        return {slider.Value(), slider.MaxValue(), percent.GetText(), level.GetText()};
    }
};

TEST_F(ExperienceBarTest, ShowsTheShareOfTheLevelAndTheLevelWorkedToward) {
    struct Case {
        const char* name;
        std::vector<int> thresholds, gains;
        Shown expected;
    };
    // In the level-up row 4 + 9 = 13 passes the threshold of 10 and leaves 3 of 20, which is 15%
    // at level 2. One of 8 is 12.5% and shows as 13%. With no threshold left, the bar stays full
    // at 1 of 1 and the level reads "Max", however much more is gained.
    const Case cases[] = {
        {"fresh run", {10, 20}, {}, {0, 10, "0%", "1"}},
        {"3 of 10 at level 0", {10, 20}, {3}, {3, 10, "30%", "1"}},
        {"a third rounds to a whole percent", {3, 20}, {1}, {1, 3, "33%", "1"}},
        {"a half rounds up", {8, 20}, {1}, {1, 8, "13%", "1"}},
        {"level up carries the rest", {10, 20}, {4, 9}, {3, 20, "15%", "2"}},
        {"last level reached", {10, 20}, {10, 20}, {1, 1, "100%", "Max"}},
        {"experience past the last level", {10}, {10, 5, 7}, {1, 1, "100%", "Max"}},
    };
    for (const Case& c : cases) {
        const Shown s = Show(c.thresholds, c.gains);
        EXPECT_FLOAT_EQ(s.value, c.expected.value) << c.name;
        EXPECT_FLOAT_EQ(s.max, c.expected.max) << c.name;
        EXPECT_EQ(s.percent, c.expected.percent) << c.name;
        EXPECT_EQ(s.level, c.expected.level) << c.name;
    }
}

}  // namespace
