#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDatabase.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Backend/Gameplay/Flow/IGameplayStarter.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/LevelUpView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PausePanel.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkCardView.h"
#include "Game/Frontend/Gameplay/Scene/CombatSceneFixture.h"

namespace LevelUpTesting {

using namespace CombatSceneTesting;

struct LevelUpOptions {
    // The perks a first roll may offer (unlocked at the first level); every other perk is moved
    // to a later biome. Empty keeps the shipped unlocks.
    std::vector<std::string> offered;
    int gold = 0;
    bool autoplay = false;
};

// The combat scene with the level-up screen, a chosen set of perks on offer and each level one
// experience point away, so a test raises the player's level exactly when it means to.
class LevelUpFixture : public CombatSceneFixture {
protected:
    void Open(const LevelUpOptions& options) {
        // A case of a table opens the scene again: the old copy goes first (it removes its folder).
        Stop();
        copy.reset();
        copy = std::make_unique<DataCopy>("levelup-screen");
        copy->Edit("experience.json", [](nlohmann::json& f) {
            for (auto& amount : f["experiences"]) amount = 1;
        });
        if (!options.offered.empty()) {
            const std::set<std::string> offered(options.offered.begin(), options.offered.end());
            copy->Edit("perks.json", [&offered](nlohmann::json& f) {
                for (auto& perk : f["perks"])
                    perk["unlock"] = offered.count(perk["id"].get<std::string>()) ? nlohmann::json{{"biome", 0}, {"level", 0}}
                                                                                  : nlohmann::json{{"biome", 1}, {"level", 0}};
            });
        }
        if (options.gold > 0) store.SetInt("CurrencyAmount", options.gold);
        CombatOptions combat;
        combat.dataDir = copy->Dir();
        combat.autoplay = options.autoplay;
        ASSERT_TRUE(Start(combat));
        Frames(2);
        // With gold for an upgrade the run waits for the tap to play; start it as that tap does.
        if (Engine::Time::TimeScale() == 0.0f) Gameplay().Resolve<Game::IGameplayStarter>().GameplayStart();
        Frames(1);
        view = runtime->FindFirst<Game::LevelUpView>();
        pause = runtime->FindFirst<Game::PausePanel>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(pause, nullptr);
        input = runtime->GetSystem<Engine::Input>();
    }

    Game::IPlayerRunData& Player() { return Gameplay().Resolve<Game::IPlayerRunData>(); }
    Game::IPerkProvider& Perks() { return Gameplay().Resolve<Game::IPerkProvider>(); }
    int Gold() { return Project().Resolve<Game::IAccountData>().Gold().Amount(); }
    const Game::PerkDescriptor& Perk(const std::string& id) {
        const Game::PerkDescriptor* perk = data->player.perks.FindById(id);
        if (!perk) ADD_FAILURE() << "no perk " << id;
        return perk ? *perk : *data->player.perks.Perks().front();
    }
    // Takes the perk `times` times, as picks on earlier level-ups would have.
    void Own(const std::string& id, int times = 1) {
        for (int i = 0; i < times; ++i) Perks().ApplyPerk(Perk(id));
    }
    void LevelUp(int levels = 1) {
        Player().ExperienceData().AddExperience(levels);
        Frames(1);
    }

    Engine::SceneObject* Find(const std::string& path) { return Scene().Find(path); }
    std::string TextOf(const std::string& path) {
        Engine::SceneObject* o = Find(path);
        if (!o || !o->GetComponent<Engine::UI::Text>()) {
            ADD_FAILURE() << "no text at " << path;
            return {};
        }
        return o->GetComponent<Engine::UI::Text>()->GetText();
    }
    static Engine::Vector2 CenterOf(const Engine::SceneObject& object) {
        const auto corners = object.GetComponent<Engine::UI::UIRect>()->WorldCorners();
        return Engine::Vector2(corners[0] + corners[2]) * 0.5f;
    }
    // A press and release on an element, one frame each, through the input system.
    void Tap(const std::string& path) {
        Engine::SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Engine::Vector2 at = CenterOf(*o);
        input->InjectPointerDown(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
        input->InjectPointerUp(Engine::Input::MOUSE_POINTER_ID, at);
        Frames(1);
    }
    void Key(Engine::Key key) {
        input->InjectKeyDown(key);
        Frames(1);
        input->InjectKeyUp(key);
        Frames(1);
    }
    std::vector<std::string> CardPerks() const {
        std::vector<std::string> ids;
        for (const Game::PerkCardView* card : view->Cards()) ids.push_back(card->Descriptor()->Id());
        return ids;
    }

    static constexpr const char* CARDS = "LevelUpCanvas/LevelUp/Content/Cards/";
    static constexpr const char* REROLL = "LevelUpCanvas/LevelUp/Content/Reroll";
    static constexpr const char* NO_MONEY = "LevelUpCanvas/LevelUp/Content/RerollNoMoney";

    std::unique_ptr<DataCopy> copy;
    Game::LevelUpView* view = nullptr;
    Game::PausePanel* pause = nullptr;
    Engine::Input* input = nullptr;
};

}  // namespace LevelUpTesting
