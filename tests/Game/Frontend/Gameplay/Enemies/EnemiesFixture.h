/*
 * Builds a small three-lane combat scene in code and drives it frame by frame for the tests that
 * derive from EnemiesFixture. The constructor fills the designer data; a test then calls Build
 * with its layout, which creates the scene, wires real services and fakes together through a
 * container and injects the components. After that Frames and Seconds advance the team and the
 * runtime together, and Spawn takes single enemies from the pools without waiting for a lane. Hits
 * on the player, sounds and texts end up in recording members, which the tests read back.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/DependencyInjection/Container.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tweening/Tween.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/GameSettings.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/Backend/Gameplay/Configs/Levels/LevelDescriptor.h"
#include "Game/Backend/Gameplay/Configs/Levels/UnitPlaceData.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/EnemyTeam.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"
#include "Game/Frontend/Gameplay/Enemies/EnemiesBuilder.h"
#include "Game/Frontend/Gameplay/Enemies/Enemy.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"
#include "Game/Frontend/Gameplay/Enemies/EnemySpawner.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyTreadmillController.h"
#include "Game/Frontend/Gameplay/Exp/ExpPickupTemplate.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/IFloatingTextManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolsBuilder.h"
#include "Game/Frontend/Physics/GamePhysics.h"
#include "Game/Support/FakeBiomeProvider.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/FakeUpdateProvider.h"
#include "Game/Support/TestAccount.h"
#include "Game/Utilities/DependencyInjection/DependencyProvider.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/HitEffectFakes.h"

namespace EnemiesTest {

using Engine::Vector3;

// The fixed step of the simulation. Waits are counted in whole frames, so half a second is 30
// steps.
constexpr float FRAME = 1.0f / 60.0f;

// Keeps the sounds in the order they were requested, so a test can count one type or check that
// none has been played yet.
class RecordingSounds : public Game::ISoundController {
public:
    void PlaySound(Game::SoundType type) override { played.push_back(type); }
    int Count(Game::SoundType type) const {
        int n = 0;
        for (auto t : played) n += t == type;
        return n;
    }
    std::vector<Game::SoundType> played;
};

class RecordingTexts : public Game::IFloatingTextManager {
public:
    struct Shown {
        Vector3 position;
        std::string text;
    };
    // The text is copied into an owned string, because the caller's buffer behind the view may be
    // gone when a test reads it.
    void SpawnFloatingText(Vector3 position, std::string_view text) override { shown.push_back({position, std::string(text)}); }
    std::vector<Shown> shown;
};

// A lane layout cell: enemy type id, lane, wave.
struct Cell {
    std::string type;
    // Counted from 0, so 0 to 2 exist on this field; a test may pass a higher one to see the
    // placement skipped.
    int lane;
    // Counted from 0. A lane may leave gaps, such as waves 0 and 3.
    int wave;
};

// The enemies of the combat scene as the builder places them, on a small field (three lanes,
// spawn line at z 10), with the run's real team and a physics world, and a player stand-in
// carrying the real damage behaviour. Designer data is made here so each case says what it needs.
class EnemiesFixture : public ::testing::Test {
protected:
    static constexpr float SPAWN_Z = 10.0f;

    // Logging, the clock and the haptics record are static and outlive a single test, so they are
    // set back before anything is built. The data must be complete here, since Build reads it.
    EnemiesFixture() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Time::Reset();
        Engine::Haptics::ResetRecord();
        runtime = std::make_unique<Engine::Runtime>();
        physics = &Game::GamePhysics::Install(*runtime);
        data.arena.laneX = {-1.6f, 0.0f, 1.6f};
        data.arena.spawnZ = SPAWN_Z;
        Game::AttackDescriptor shell("shell");
        shell.SetProjectileTemplate("projectile_shell");
        shell.SetProjectileLifetime(3.0f);
        // With four shells, a fifth request while the others are out returns null.
        shell.SetPoolAmount(4);
        data.run.attacks.Add(shell);
        // These keys must match the template names set on the descriptors in this constructor.
        data.enemyScene.enemyLooks["enemy_kamikaze"] = {};
        data.enemyScene.enemyLooks["enemy_turret"] = {};
        data.enemyScene.projectileLooks["projectile_shell"] = {};

        // The 7 is the attack force: the dash deals half of it in whole numbers, 3, on touch and
        // the full 7 on landing.
        Game::EnemyDescriptor kamikaze("kamikaze", 10, 7, 3, 0.0f, 0.0f, 0);
        kamikaze.SetTemplate("enemy_kamikaze");
        kamikaze.SetAttacks({Game::EnemyAttackSettings{}});
        kamikaze.SetPoolAmount(3);
        kamikaze.SetDeathVfx("kamikazeExplosion");
        kamikaze.SetDeathSound("Kamikaze");
        Game::EnemyDescriptor turret("turret", 10, 5, 8, 0.0f, 0.0f, 0);
        turret.SetTemplate("enemy_turret");
        Game::EnemyAttackSettings shot;
        shot.kind = Game::EnemyAttackKind::ProjectileAttack;
        shot.attackDescriptor = "shell";
        // Equal bounds leave nothing to chance, so each drawn interval is exactly 2 s and the
        // tests can time the shot.
        shot.minShootDelay = shot.maxShootDelay = 2.0f;
        turret.SetAttacks({shot});
        turret.SetPoolAmount(2);
        data.player.statuses.Add(
            std::make_unique<Game::StatusDescriptor>("freeze", Game::EStatusType::Frozen, Game::SoundType::EnemyFreeze, 3.0f));
        data.run.enemies.Add(kamikaze);
        data.run.enemies.Add(turret);
        // The number the team's remaining count starts from; after two deaths it reads 98.
        biomes.enemies = 100;
    }
    // The runtime goes first, while the services its components were given still exist. Left to
    // the default order it would go last, as it is declared before them.
    ~EnemiesFixture() override {
        runtime.reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    // The id must be one that is in data.run.enemies, because the result of the lookup is
    // dereferenced directly.
    const Game::EnemyDescriptor& Type(std::string_view id) const { return *data.run.enemies.Find(id); }

    // Builds the scene with the given layout; the lanes start on the first frame.
    void Build(const std::vector<Cell>& layout) {
        std::vector<std::shared_ptr<Game::UnitPlaceData>> placements;
        for (const Cell& c : layout) placements.push_back(std::make_shared<Game::UnitPlaceData>(Type(c.type), c.lane, c.wave));
        auto level = std::make_shared<Game::LevelDescriptor>(std::move(placements));
        // Tests list their cells in whatever order reads best, so the level sorts them before the
        // builder sees it.
        level->SortPlacements();
        data.run.biomes = Game::BiomeDatabase({Game::BiomeSettings("Test", {level})});

        Engine::Scene& scene = runtime->ActiveScene();
        // Lives until Build returns, so it spans the creation of the objects as well as their
        // injection.
        Engine::Runtime::CreationBatch batch(*runtime);
        Game::VfxDatabase vfxData;
        Game::VfxPoolDescriptor pop;
        // The same effect that the kamikaze descriptor names as its death effect.
        pop.type = Game::VFXType::kamikazeExplosion;
        pop.poolAmount = 2;
        vfxData.pools = {pop};
        vfx = &Game::VfxPoolsBuilder::Build(scene, vfxData);

        Engine::SceneObject& player = scene.CreateObject("Player");
        player.SetLayer(Game::GamePhysics::PLAYER);
        // The middle lane, between the enemies' spawn line and the origin; enemies walk towards
        // lower z.
        player.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
        auto& body = player.AddComponent<Engine::Rigidbody>(Engine::BodyType::Dynamic);
        // Keeps gravity from moving the dynamic body off its place.
        body.SetUseGravity(false);
        player.AddComponent<Engine::CapsuleCollider>();
        // The gun the avatar carries: a trigger on the player's layer, as in the game.
        Engine::SceneObject& gun = scene.CreateObject("Gun", &player.GetTransform());
        gun.SetLayer(Game::GamePhysics::PLAYER);
        gun.GetTransform().SetLocalPosition({0.0f, 0.6f, 0.3f});
        gun.AddComponent<Engine::SphereCollider>(0.25f).SetTrigger(true);
        playerDamage = &player.AddComponent<Game::PlayerDamageBehaviour>();
        // Loot drops from every death, as in the game: the shipped pickup in the shipped numbers.
        expPool = &scene.CreateObject("ExpPool").AddComponent<Game::ExpPool>(
            Game::ExpPickupTemplate::Create(data.exp), data.exp.poolAmount, data.exp.spawnJitter);

        root = &Game::EnemiesBuilder::BuildObjects(scene, data);
        // The spawner sits on the root itself, the two pool owners below it; true includes
        // inactive objects in the search.
        spawner = root->GetComponent<Game::EnemySpawner>();
        pools = root->GetComponentInChildren<Game::EnemyPoolSpawner>(true);
        projectiles = root->GetComponentInChildren<Game::ProjectilePoolsManager>(true);

        // The team is given by hand the same settings, biomes and physics that the container hands
        // out further down, so a change such as a pause reaches both sides.
        team.Construct(initializer, account.account, settings, updates, biomes, *physics, Game::EnemyLayerMask{1u << Game::GamePhysics::ENEMY});
        // Follows Construct, which is where the team receives this initializer.
        initializer.InitializeGameplay();

        container = std::make_unique<Engine::Container>(nullptr, &scene);
        // Services made here, handed over as they are (not injected again).
        container->Override<Game::IEnemyTeam>(team);
        container->Override<Game::IGameSettings>(settings);
        container->Override<Game::IBiomeProvider>(biomes);
        container->Override<Engine::IPhysicsQueries>(*physics);
        container->Override(layers);
        container->Override<Game::IPlayerRunData>(playerData);
        container->Override<Game::ISoundController>(sounds);
        container->Override<Game::IFloatingTextManager>(texts);
        // Scene components, injected like the scene's own.
        container->BindFromInstance(*vfx);
        container->BindFromInstance(*playerDamage);
        container->BindFromInstance(*expPool);
        container->BindFromInstance(*pools);
        container->BindFromInstance(*projectiles);
        container->BindInterfacesToOwned(std::make_shared<Game::DependencyProvider>(*container));
        container->Build();
        // Comes last, since the bindings must be built and the scene objects must exist before
        // they can be injected.
        container->InjectScene(scene);
    }

    // One frame: the team walks (as the tick provider drives it), then the runtime runs.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The time scale is applied here for the team, while the runtime gets the full frame.
            // At scale 0 the team stands still, yet projectile lifetimes run on.
            updates.Update(FRAME * Engine::Time::TimeScale());
            runtime->Step(FRAME);
        }
    }
    // Rounds to the nearest frame: 0.06 s is 3.6 frames and 0.07 s is 4.2, so both run 4.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    // An enemy of that type straight from its pool, as a lane spawns it; `aged` lets it past the
    // first seconds in which hits are ignored.
    Game::Enemy& Spawn(std::string_view id, Vector3 at, bool aged = true) {
        Game::Enemy* enemy = pools->GetEnemy(id, at);
        EXPECT_NE(enemy, nullptr);
        // The new model goes to the end of the team's list, where tests fetch it with
        // Enemies().back().
        enemy->Initialize(team.AddEnemy(Type(id), at, 0), std::string(id));
        enemy->GetTransform().SetPosition(at);
        if (aged) {
            // Remembered and put back after the tick, because an enemy left with selfDestroy set
            // would not walk.
            const bool stop = enemy->EnemyData()->selfDestroy;
            enemy->EnemyData()->selfDestroy = true;  // ages in place
            // A single tick just past the limit ages this model alone; the clock, the lanes and
            // other enemies do not advance.
            enemy->EnemyData()->Tick(Game::EnemyData::GOD_MODE_TIME + 0.01f);
            enemy->EnemyData()->selfDestroy = stop;
        }
        return *enemy;
    }

    // Takes 0 to 2. A lane without placements still has its controller, which is merely inactive.
    Game::EnemyTreadmillController& Lane(int i) { return *spawner->SpawnPoints()[static_cast<size_t>(i)]; }
    std::vector<Game::Enemy*> LiveEnemies() {
        std::vector<Game::Enemy*> out;
        for (auto* e : runtime->ActiveScene().FindComponents<Game::Enemy>()) out.push_back(e);
        return out;
    }

    // Owns the scene, so the component pointers below are valid only until it is reset.
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::PhysicsWorld* physics = nullptr;
    Game::GameData data;
    GameTest::FakeSaveStore store;
    // Takes the store by reference, so the store has to be declared before it.
    GameTest::TestAccount account{store};
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    GameTest::FakeBiomeProvider biomes;
    Game::GameSettings settings;
    // A mask with the single bit of the enemy layer set, equal to the one Build passes to the
    // team.
    Game::EnemyLayerMask layers{1u << Game::GamePhysics::ENEMY};
    Game::EnemyTeam team;
    // Its received list holds the damage of each hit on the player, in order.
    GameTest::FakePlayerRunData playerData;
    RecordingSounds sounds;
    RecordingTexts texts;
    // This and the pointers after it stay null until Build has run.
    Game::VfxPoolManager* vfx = nullptr;
    Game::PlayerDamageBehaviour* playerDamage = nullptr;
    Game::ExpPool* expPool = nullptr;
    Engine::SceneObject* root = nullptr;
    Game::EnemySpawner* spawner = nullptr;
    Game::EnemyPoolSpawner* pools = nullptr;
    Game::ProjectilePoolsManager* projectiles = nullptr;
    // Declared last and so destroyed before the services it refers to.
    std::unique_ptr<Engine::Container> container;
};

}  // namespace EnemiesTest
