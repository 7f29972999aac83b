/*
 * Drives the menu's debug tools headlessly: the tests tap elements under DebugCanvas, then read
 * back the panel, the stored keys, the account and the labels. The tools come up in one of two
 * ways, by digits tapped on the pad or by debug mode enabled before the menu loads, and
 * OpenInDebugMode() takes the second. The runtime, the store and the input come from the menu
 * fixture, so a test writes its progress before it opens the menu.
 */
#include <string>

#include "Engine/UI/CanvasGroup.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Entities/Currency.h"
#include "Game/Frontend/Shared/DebugTools/DebugStartup.h"
#include "Game/Frontend/Meta/MenuFixture.h"

namespace {

// The main menu with its debug tools; taps go through the input system as a player's would.
class MenuDebugToolsTest : public MenuTest::MenuFixture {
protected:
    Engine::SceneObject* Debug(const std::string& path) { return runtime->ActiveScene().Find("DebugCanvas/" + path); }
    bool Active(const std::string& path) {
        Engine::SceneObject* o = Debug(path);
        return o && o->ActiveInHierarchy();
    }
    // Shown and taking taps: active, and its group visible.
    bool PanelOpen() {
        // A missing panel, or one without a canvas group, counts as closed, so callers need no
        // null check of their own.
        Engine::SceneObject* panel = Debug("Panel");
        if (!panel || !panel->ActiveInHierarchy()) return false;
        const auto* group = panel->GetComponent<Engine::UI::CanvasGroup>();
        return group && group->Alpha() > 0.0f && group->Interactable();
    }
    void TapDebug(const std::string& path) {
        Engine::SceneObject* o = Debug(path);
        // A failed ASSERT leaves this helper only; the calling test carries on with its next
        // statement.
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->ActiveInHierarchy()) << path;
        Tap(*o);
    }
    void TapDigits(const std::string& digits) {
        for (char d : digits) TapDebug(std::string("ActivatorPad/Digit") + d);
    }
    void OpenInDebugMode() {
        Install();
        // Debug mode goes on before Open() loads the scene, so the dock is there without any pad
        // digits. Open() calls Install() again, which then returns at once.
        Game::DebugStartup::Enable(*runtime);
        Open();
        TapDebug("Dock/Open");
        ASSERT_TRUE(PanelOpen());
    }
    bool DebugMode() { return Project().Resolve<Game::IGameSettings>().IsDebugMode(); }
};

TEST_F(MenuDebugToolsTest, TheToolsStayHiddenWithoutTheSequence) {
    Open();
    EXPECT_FALSE(DebugMode());
    EXPECT_FALSE(Active("Dock"));
    EXPECT_FALSE(Active("Panel"));
    // Three right digits, the pad's other cells in a wrong order, and the same cell again and again.
    for (const char* stray : {"142", "4321", "1111", "2222", "3412"}) {
        // The menu is not reopened between strays, so they must not form the sequence across a
        // boundary either, such as the end of "142" running into the start of "4321".
        TapDigits(stray);
        EXPECT_FALSE(Active("Dock")) << stray;
    }
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(DebugMode());
}

TEST_F(MenuDebugToolsTest, TheSequenceOnThePadShowsTheToolsAtOnce) {
    Open();
    // The match has to slide over the latest digits: read in blocks of four, "2142" would be used
    // up and the "3" would begin a new block.
    TapDigits("2142");  // one wrong, then three of the four
    EXPECT_FALSE(Active("Dock"));
    TapDigits("3");
    EXPECT_TRUE(DebugMode());
    EXPECT_TRUE(Active("Dock"));
    EXPECT_FALSE(PanelOpen()) << "the panel opens only from the dock";
    TapDebug("Dock/Open");
    EXPECT_TRUE(PanelOpen());
    TapDebug("Panel/Header/Close");
    EXPECT_FALSE(PanelOpen());
}

TEST_F(MenuDebugToolsTest, GoldIsAddedStoredAndShown) {
    Save(0, 0, 500);
    OpenInDebugMode();
    TapDebug("Panel/Account/AddGold");
    const int added = data.debug.moneyValue;
    EXPECT_EQ(Project().Resolve<Game::IAccountData>().Gold().Amount(), 500 + added);
    EXPECT_EQ(store.GetInt("CurrencyAmount", 0), 500 + added);
    EXPECT_EQ(Find("TopBar/Gold/Amount")->GetComponent<Engine::UI::Text>()->GetText(), std::to_string(500 + added));
}

TEST_F(MenuDebugToolsTest, ResetWipesTheSaveButTheCounterKeepsItsGold) {
    Save(1, 2, 700);
    store.SetInt("MetaStatisticAttack_UpgradeLevel", 3);
    OpenInDebugMode();
    TapDebug("Panel/Account/ResetProgress");
    for (const char* key : {"currentBiome", "currentBiomeLevel", "CurrencyAmount", "MetaStatisticAttack_UpgradeLevel"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(Find("TopBar/Gold/Amount")->GetComponent<Engine::UI::Text>()->GetText(), "700");
}

// The fixture cuts every biome to three levels: the buttons follow the catalogue.
TEST_F(MenuDebugToolsTest, EveryLevelOfEveryBiomeHasAJumpThatReloadsTheMenu) {
    OpenInDebugMode();
    const auto& biomes = data.run.biomes.BiomSettingsList();
    for (std::size_t b = 0; b < biomes.size(); ++b) {
        const std::string row = "Panel/Biome" + std::to_string(b);
        EXPECT_EQ(Debug(row + "Name")->GetComponent<Engine::UI::Text>()->GetText(), biomes[b].biomeName);
        for (int level = 0; level < biomes[b].maxLevel(); ++level)
            EXPECT_NE(Debug(row + "/Level" + std::to_string(level)), nullptr) << row << " level " << level;
        // One past the end is checked too: with three levels, Level0 to Level2 must exist and
        // Level3 must not, so a surplus button fails as well.
        EXPECT_EQ(Debug(row + "/Level" + std::to_string(biomes[b].maxLevel())), nullptr) << row;
    }
    TapDebug("Panel/Biome2/Level1");
    Frames(2);
    EXPECT_EQ(store.GetInt("currentBiome", -1), 2);
    EXPECT_EQ(store.GetInt("currentBiomeLevel", -1), 1);
    EXPECT_EQ(runtime->ActiveSceneName(), Game::SceneNames::MAIN_MENU);
    // The jump reloaded the scene, so the view that Open() found belongs to the old one and has to
    // be looked up again.
    chooser = runtime->FindFirst<Game::BiomeChooseView>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->ChosenBiomeIndex(), 2) << "the reloaded menu shows the new position";
    EXPECT_TRUE(Active("Dock")) << "debug mode outlives the scene";
}

}  // namespace
