/*
 * Fills the gameplay debug panel through a DebugCanvasBuilder, from the enemy counter to the level
 * jumps, and ends with Finish. The buttons made here follow one pattern: make the button, add a
 * component to its own object, and bind a method of that component to OnClick. Their texts and the
 * speeds come from the debug settings, so a new speed needs no change here.
 */
#include "Game/Frontend/Gameplay/DebugTools/GameplayDebugBuilder.h"

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Data/GameData.h"
// Every type a debug component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/ITimeManager.h"
#include "Game/Utilities/IInitializer.h"
#include "Game/Frontend/Gameplay/DebugTools/EnemyCounter.h"
#include "Game/Frontend/Gameplay/DebugTools/KillPlayer.h"
#include "Game/Frontend/Gameplay/DebugTools/LevelUpCheat.h"
#include "Game/Frontend/Gameplay/DebugTools/TimeScaleButton.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"
#include "Game/Frontend/Shared/DebugTools/DebugCanvasBuilder.h"

namespace Game {

void GameplayDebugBuilder::Build(GameplayBuild& build) {
    DebugCanvasBuilder tools(build.scene, build.data, build.data.debug.layout.gameplayDock);
    const DebugSettings& settings = tools.Settings();

    Engine::UI::Text& enemies = tools.AddCounter("Enemies");
    // EnemyCounter::Refresh skips a null text, so the component may exist before SetText hands it
    // one.
    enemies.Object().AddComponent<EnemyCounter>().SetText(enemies);

    tools.AddMoneyAndReset();
    Engine::SceneObject& player = tools.AddRow("Player");
    // The last two arguments are the button's slot and the number of slots in the row.
    Engine::UI::Button& kill = tools.RowButton(player, "KillPlayer", settings.texts.kill, 0, 2);
    kill.OnClick.Add<&KillPlayer::Kill>(&kill.Object().AddComponent<KillPlayer>());
    Engine::UI::Button& levelUp = tools.RowButton(player, "LevelUp", settings.texts.levelUp, 1, 2);
    levelUp.OnClick.Add<&LevelUpCheat::LevelUp>(&levelUp.Object().AddComponent<LevelUpCheat>());

    tools.AddHeading("TimeScaleHeading", settings.texts.timeScale);
    Engine::SceneObject& scales = tools.AddRow("TimeScales");
    // An empty list still leaves the heading and a row without buttons.
    const int count = static_cast<int>(settings.timeScales.size());
    for (int i = 0; i < count; ++i) {
        // The index keeps the object names apart, and {:g} drops trailing zeros: 0.5 reads x0.5
        // and 2.0 reads x2.
        const float scale = settings.timeScales[static_cast<std::size_t>(i)];
        Engine::UI::Button& button =
            tools.RowButton(scales, ("TimeScale" + std::to_string(i)).c_str(), fmt::format("x{:g}", scale), i, count);
        // One component per button, so each click applies the scale stored with that button.
        auto& timeScale = button.Object().AddComponent<TimeScaleButton>();
        timeScale.SetTimeScale(scale);
        button.OnClick.Add<&TimeScaleButton::ChangeTimeScale>(&timeScale);
    }

    tools.AddLevelJumps();
    tools.Finish();
}

}  // namespace Game
