/*
 * Drives the scenery controller with made-up biomes and checks where its row of pieces stands
 * after a known number of steps. The fixture builds a one-biome row from a list of names, with a
 * template factory that knows every name but one, and injects the settings and biome provider by
 * hand. Each step lasts 0.25 s and the expected positions are multiples of that, so floats can be
 * compared exactly. The fixed time step is global, so the fixture sets it before a test and
 * restores it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Frontend/Gameplay/Environment/EnvironmentController.h"
#include "Game/Support/FakeBiomeProvider.h"

namespace {

using Game::EnvironmentController;

// A quarter second: a whole number of fixed steps per frame, and exact in floating point.
constexpr float STEP = 0.25f;

class EnvironmentControllerTest : public ::testing::Test {
protected:
    EnvironmentControllerTest() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Time::SetFixedDeltaTime(STEP);
    }
    ~EnvironmentControllerTest() override {
        Engine::Time::SetFixedDeltaTime(DEFAULT_STEP);
        Engine::Log::SetConsoleEnabled(true);
    }

    // A row of the given pieces, each 10 long, scrolling at `speed`; unknown names have no template.
    EnvironmentController& Build(std::vector<std::string> pieces, float speed) {
        Game::BiomeSettings biome;
        biome.id = "test";
        biome.templateLength = 10.0f;
        biome.enviroTemplates = std::move(pieces);
        biomes.BiomSettingsList().push_back(biome);
        auto factory = [](const Game::BiomeSettings&, const std::string& name) {
            // An empty template stands for a name the factory doesn't know.
            if (name == "unknown") return Engine::ObjectTemplate();
            return Engine::ObjectTemplate(name, [](Engine::SceneObject&) {});
        };
        EnvironmentController* controller = nullptr;
        Engine::ObjectTemplate host("Scenery", [&](Engine::SceneObject& o) {
            controller = &o.AddComponent<EnvironmentController>(biomes, speed, factory);
        });
        // The template's callback adds the component and sets the pointer; the callback given here
        // then uses that pointer to inject the dependencies, so it relies on running second.
        runtime.ActiveScene().Instantiate(host, nullptr,
                                          [&](Engine::SceneObject&) { controller->Construct(settings, biomeProvider); });
        return *controller;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(STEP);
    }
    // Positions come in template order, not in order along the row. A recycled piece keeps its
    // place in the list, so after the first recycle the result reads 23, 3, 13.
    static std::vector<float> PieceZ(const EnvironmentController& c) {
        std::vector<float> z;
        for (const Engine::Transform* t : c.SpawnedParts()) z.push_back(t->Position().z);
        return z;
    }

    static constexpr float DEFAULT_STEP = 0.02f;
    // These are declared before the runtime because the controller living in it is given
    // references to them; the runtime is therefore destroyed first.
    Game::BiomeDatabase biomes;
    Game::GameSettings settings;
    GameTest::FakeBiomeProvider biomeProvider;
    Engine::Runtime runtime;
};

TEST_F(EnvironmentControllerTest, PiecesLieEndToEndOneInstancePerTemplate) {
    EnvironmentController& c = Build({"a", "b", "c"}, 1.0f);
    EXPECT_EQ(PieceZ(c), (std::vector<float>{0.0f, 10.0f, 20.0f}));
    EXPECT_EQ(c.SpawnedParts()[1]->Object().Name(), "b");
    // Pieces hang under the controller's own object, so they belong to its hierarchy.
    EXPECT_EQ(&c.SpawnedParts()[2]->Parent()->Object(), &c.Object());
}

// Length 10, three pieces at 0, 10, 20: the rear piece goes to the far end 3 units early.
TEST_F(EnvironmentControllerTest, ScrollingRecyclesTheRearPieceToTheFarEnd) {
    struct Case {
        const char* name;
        float speed;
        int steps;
        std::vector<float> z;
        int firstIndex;
        float offset;
    };
    // The offset is the distance scrolled less 10 for each recycled piece. After 28 steps at speed
    // 1 it is 7 - 10 = -3, and the first piece stands at 0 - 7 + 30 = 23. At speed 50 one step
    // covers 12.5: the offset becomes 2.5 and the piece lands at 17.5. The second step brings the
    // offset to 15, and another recycle takes it down to 5.
    const Case cases[] = {
        {"just before the first recycle", 1.0f, 27, {-6.75f, 3.25f, 13.25f}, 0, 6.75f},
        {"after 7 units the first piece lands 10 beyond the third", 1.0f, 28, {23.0f, 3.0f, 13.0f}, 1, -3.0f},
        {"10 more units are needed for the next one", 1.0f, 67, {13.25f, -6.75f, 3.25f}, 1, 6.75f},
        {"after 17 units the second piece follows", 1.0f, 68, {13.0f, 23.0f, 3.0f}, 2, -3.0f},
        {"a step longer than a piece recycles one piece", 50.0f, 1, {17.5f, -2.5f, 7.5f}, 1, 2.5f},
        {"the offset catches up on the next step", 50.0f, 2, {5.0f, 15.0f, -5.0f}, 2, 5.0f},
    };
    for (const Case& c : cases) {
        EnvironmentController& controller = Build({"a", "b", "c"}, c.speed);
        Steps(c.steps);
        EXPECT_EQ(PieceZ(controller), c.z) << c.name;
        EXPECT_EQ(controller.CurrentFirstIndex(), c.firstIndex) << c.name;
        EXPECT_FLOAT_EQ(controller.CurrentOffset(), c.offset) << c.name;
        runtime.Destroy(controller.Object());
        // A step of zero time lets the destruction go through without scrolling anything. The
        // biome list is cleared after it, because a controller keeps a pointer to its biome, and
        // the next case must again start with a single row.
        runtime.Step(0.0f);
        biomes.BiomSettingsList().clear();
    }
}

TEST_F(EnvironmentControllerTest, PausedNothingMovesAndTheOffsetStays) {
    EnvironmentController& c = Build({"a", "b", "c"}, 1.0f);
    settings.SetGamePaused(true);
    Steps(40);
    EXPECT_EQ(PieceZ(c), (std::vector<float>{0.0f, 10.0f, 20.0f}));
    EXPECT_EQ(c.CurrentOffset(), 0.0f);
    settings.SetGamePaused(false);
    // Four steps make one unit, so the row continues from where it stood; the 10 seconds spent
    // paused are not made up.
    Steps(4);
    EXPECT_EQ(PieceZ(c), (std::vector<float>{-1.0f, 9.0f, 19.0f}));
}

TEST_F(EnvironmentControllerTest, UnknownPiecesAreLeftOutAndTheRowClosesUp) {
    // The capture has to exist before the row is built, since the message is logged during the
    // build.
    Engine::LogCapture log;
    EnvironmentController& c = Build({"a", "unknown", "c"}, 1.0f);
    EXPECT_EQ(PieceZ(c), (std::vector<float>{0.0f, 10.0f}));
    EXPECT_EQ(log.Count("Unknown environment piece \"unknown\""), 1);
    // Seven units bring the first piece to the recycling point: 0 - 7 + 2 * 10 = 13.
    Steps(28);
    // Two pieces: the rear one lands 20 ahead of where it was.
    EXPECT_EQ(PieceZ(c), (std::vector<float>{13.0f, 3.0f}));
}

TEST_F(EnvironmentControllerTest, ARowWithoutPiecesScrollsNothing) {
    EnvironmentController& c = Build({"unknown"}, 1.0f);
    Steps(40);
    EXPECT_TRUE(c.SpawnedParts().empty());
    // The offset must stay at zero too, although 40 steps would have scrolled a filled row by 10
    // units.
    EXPECT_EQ(c.CurrentOffset(), 0.0f);
}

}  // namespace
