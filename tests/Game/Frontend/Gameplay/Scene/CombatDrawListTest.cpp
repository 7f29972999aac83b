// The HUD's draw list in real play: bars over walking enemies, damage numbers, the damage flash and
// the progress bars change every frame, but none of that changes the UI's structure.
#include "CombatSceneFixture.h"
#include "Engine/UI/UISystem.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"

namespace CombatSceneTesting {
namespace {

struct DeathCounter {
    int deaths = 0;
    void Died(Game::EnemyData&) { ++deaths; }
};

class CombatDrawListTest : public CombatSceneFixture {};

// Every enemy kind comes down the lanes, balls hit them (bars show and hide, numbers float up and
// go back to their pool) and waves keep spawning and dying; the tree is walked only once the
// scene's objects exist, never again in steady play.
TEST_F(CombatDrawListTest, SteadyPlayNeverRebuildsTheDrawList) {
    DataCopy copy("combat-draw-list");
    copy.Edit("levels.json", [](nlohmann::json& json) {
        json["levels"][0]["waves"] = {"ktbjk", "bkjtk", "tjkbk", "kbtkj"};
    });
    copy.Edit("meta_upgrades.json", [](nlohmann::json& json) {
        DataCopy::Entry(json["upgrades"], "statisticType", "MaxHealth")["defaultValue"] = 1'000'000;
    });
    ASSERT_TRUE(Start({.dataDir = copy.Dir(), .endless = true}));
    auto* ui = runtime->GetSystem<Engine::UI::UISystem>();
    ASSERT_NE(ui, nullptr);
    DeathCounter counter;
    Gameplay().Resolve<Game::IEnemyTeam>().OnKillEnemy().Add<&DeathCounter::Died>(&counter);
    Seconds(30);
    const int rebuilds = ui->DrawListRebuilds();
    const int deaths = counter.deaths;
    Seconds(30);
    EXPECT_GT(counter.deaths, deaths) << "enemies were hit and died while counting";
    EXPECT_EQ(ui->DrawListRebuilds(), rebuilds);
}

}  // namespace
}  // namespace CombatSceneTesting
