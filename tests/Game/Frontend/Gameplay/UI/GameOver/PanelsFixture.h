#pragma once

#include <string>

#include "../../Scene/CombatSceneFixture.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Flow/GameFlow.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/RewardController.h"
#include "Game/Backend/Gameplay/Flow/RunRevive.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Entities/Currency.h"

namespace PanelsTesting {

using namespace CombatSceneTesting;

// The real combat scene with its panels, driven by taps and keys through the input system; the
// outcome of a run is forced through the model (a death, every enemy killed).
class PanelsFixture : public CombatSceneFixture {
protected:
    void SavePosition(int biome, int level, int gold = 0) {
        store.SetInt("currentBiome", biome);
        store.SetInt("currentBiomeLevel", level);
        if (gold > 0) store.SetInt("CurrencyAmount", gold);
    }

    Engine::SceneObject* Find(const std::string& path) { return Scene().Find("PanelsCanvas/" + path); }
    std::string TextOf(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Engine::UI::Text>()->GetText() : std::string();
    }
    // Shown: seen, taking taps and catching the pointer.
    bool Shown(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        auto* group = object ? object->GetComponent<Engine::UI::CanvasGroup>() : nullptr;
        return group && group->Alpha() == 1.0f && group->Interactable() && group->BlocksRaycasts();
    }
    Engine::Input& Input() { return *runtime->GetSystem<Engine::Input>(); }
    void TapAt(Engine::SceneObject& object) {
        const auto corners = object.GetComponent<Engine::UI::UIRect>()->WorldCorners();
        const Engine::Vector2 at = Engine::Vector2(corners[0] + corners[2]) * 0.5f;
        Input().InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
        Input().InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
    }
    void Tap(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        TapAt(*object);
    }
    void Press(Engine::Key key) {
        Input().InjectKeyDown(key);
        Frames(1);
        Input().InjectKeyUp(key);
        Frames(1);
    }

    Game::GameFlow& Flow() { return Gameplay().Resolve<Game::GameFlow>(); }
    Game::RewardController& Reward() { return Gameplay().Resolve<Game::RewardController>(); }
    Game::RunRevive& ReviveModel() { return Gameplay().Resolve<Game::RunRevive>(); }
    Game::IPlayerRunData& Player() { return Gameplay().Resolve<Game::IPlayerRunData>(); }
    Game::IBiomeProvider& Biomes() { return Project().Resolve<Game::IBiomeProvider>(); }
    int Gold() { return Project().Resolve<Game::IAccountData>().Gold().Amount(); }

    // The player dies; the lose panel is up 0.1 s + 2.5 s (real time) later.
    void Die() { Player().HealthData().ChangeHealth(-1'000'000); }
    void LoseAndWait() {
        Die();
        Seconds(3);
    }
    // Every enemy of the level counts as killed; the win comes 2.5 s (real time) later.
    void WinAndWait() {
        Gameplay().Resolve<Game::IEnemyTeam>().ForceKillAllEnemies();
        Seconds(3);
    }
    // Plays on until an enemy is on the field past its spawn shield, then deals it a killing blow
    // as a ball would: its death runs through the scene and pays its coins into the run's total.
    bool KillAnEnemy() {
        const int before = Reward().CachedCoinsReward();
        auto& team = Gameplay().Resolve<Game::IEnemyTeam>();
        for (int frame = 0; frame < 60 * FRAMES_PER_SECOND; ++frame) {
            for (const auto& enemy : team.FindEnemiesInRadius(Engine::Vector3(0.0f), 1000.0f))
                if (enemy->LifeTime() > Game::EnemyData::GOD_MODE_TIME + 0.1f) {
                    enemy->DealDamage(1'000'000);
                    Frames(2);
                    return Reward().CachedCoinsReward() > before;
                }
            Frames(1);
        }
        return false;
    }
};

}  // namespace PanelsTesting
