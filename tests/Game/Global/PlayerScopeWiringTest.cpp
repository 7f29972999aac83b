/*
 * Loads the shipped player data, binds it with hand-driven fakes in one container, and compares
 * the run state before and after a perk is applied. The fakes stand in for the account, lifecycle,
 * ticks and biome position, while the run data, generator and perk provider are the game's own.
 * Bindings come before Build, and Build before the lifecycle events.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Random.h"
#include "Engine/DependencyInjection/Container.h"
#include "Game/Backend/Data/LoadPlayerContent.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Perks/PerkProvider.h"
#include "Game/Backend/Gameplay/Player/PlayerRunData.h"
#include "Game/Global/PlayerGenerator.h"
#include "Game/Support/FakeBiomeProvider.h"
#include "Game/Support/FakeAccountData.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeUpdateProvider.h"

namespace {


// The player-side services built by the injection container from the shipped data, the way the
// gameplay scope builds them, then one run start and one perk pick.
TEST(PlayerScopeWiringTest, ShippedDataRunStartAndFirstBallPerk) {
    Game::PlayerContent content;
    Game::DataErrors errors;
    ASSERT_TRUE(Game::LoadPlayerContent(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, {}, content));

    // Declared ahead of the container and so destroyed after it: whatever the container builds can
    // still reach these fakes during teardown.
    GameTest::FakeAccountData account;
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    GameTest::FakeBiomeProvider biomes;  // the first level of the first biome
    Engine::Container container;
    container.BindFromInstance<Game::IAccountData>(account);
    container.BindFromInstance<Game::IInitializer>(initializer);
    container.BindFromInstance<Game::IUpdateProvider>(updates);
    container.BindFromInstance<Game::IBiomeProvider>(biomes);
    container.BindFromInstance(content.experience);
    container.BindInterfacesAndSelfFromInstance(content.balls);
    container.BindInterfacesAndSelfFromInstance(content.perks);
    container.BindInterfacesAndSelfTo<Game::PlayerRunData>();
    container.Bind<Game::PlayerGenerator>();
    container.BindInterfacesAndSelfTo<Game::PerkProvider>();
    container.Build();

    // Raises prepare, then initialized; an event raised before Build would find none of the
    // container's objects listening.
    initializer.InitializeGameplay();
    initializer.StartGameplay();

    auto& run = container.Resolve<Game::IPlayerRunData>();
    EXPECT_EQ(run.BallsData().Count(), 6);
    EXPECT_EQ(run.HealthData().Current(), 100);

    auto& perks = container.Resolve<Game::IPerkProvider>();
    const auto offered = perks.GetRandomPerks(3);
    ASSERT_FALSE(offered.empty());
    // Biome 0 and level 0, the position the fake biome provider reports.
    for (const auto* perk : offered) EXPECT_TRUE(perk->UnlockRequirements().MeetsRequirements(0, 0)) << perk->Id();

    perks.ApplyPerk(*content.perks.FindById("blast_ball"));
    EXPECT_EQ(run.BallsData().Count(), 7);
    // The added ball goes to the end of the list, behind the six from the run start.
    EXPECT_EQ(run.BallsData().Balls().back()->ID(), "blast_ball");
}

}  // namespace
