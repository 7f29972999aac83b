/*
 * Builds the enemy part of a gameplay scene from GameData. BuildObjects makes an "Enemies" root, a
 * lane object with a wave label for each arena lane, and then the holders of the enemy and
 * projectile pools, giving each holder the object templates its pools will instantiate. Build
 * calls BuildObjects first, then finds the two pool components under the returned root and
 * registers an installer for each with the scene context. The spawner and the pool spawner get the
 * same biome catalogue, so placements and pools are drawn from one layout.
 */
#include "Game/Frontend/Gameplay/Enemies/EnemiesBuilder.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Scene.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectDatabase.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/DependencyInjection/Gameplay/EnemyPoolSpawnerInstaller.h"
#include "Game/DependencyInjection/Gameplay/ProjectilePoolsInstaller.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePool.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPool.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"
#include "Game/Frontend/Gameplay/Enemies/EnemySpawner.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyTemplates.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyTreadmillController.h"
#include "Game/Frontend/Gameplay/GameplayBuild.h"

// Every type a component asks for in its Construct must be complete where it is added.
#include "Engine/Core/Scene.h"
#include "Engine/Physics/IPhysicsQueries.h"
#include "Game/Backend/Gameplay/Enemies/EnemyLayerMask.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Enemies/Attack/ProjectilePoolsManager.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyPoolSpawner.h"
#include "Game/Frontend/Gameplay/Player/PlayerDamageBehaviour.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/IFloatingTextManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {
namespace {

using Engine::SceneObject;

// Idle projectiles are parked at their pool, well below the floor.
constexpr Engine::Vector3 PROJECTILE_PARKING{0.0f, -20.0f, 0.0f};

// Takes the components in order: x, y, z, w become red, green, blue and alpha.
Engine::Color ColourOf(const Engine::Vector4& c) { return {c.x, c.y, c.z, c.w}; }

// Refers to objects that live in the scene, so it can be returned by value and dropped once the
// lane controller has both addresses.
struct BuiltWaveLabel {
    SceneObject& root;  // the canvas, holding the panel and the text
    Engine::UI::Text& text;
};

// A small world-space panel over the spawn point, leaning back toward the camera.
BuiltWaveLabel WaveLabel(Engine::Scene& scene, SceneObject& lane, const EnemySceneSettings::WaveLabel& settings,
                         bool staggered) {
    SceneObject& canvasObject = scene.CreateObject("WaveLabel", &lane.GetTransform());
    // Odd lanes add the stagger, so neighbouring labels can be set apart: lane 0 sits at offset,
    // lane 1 at offset + stagger.
    canvasObject.GetTransform().SetLocalPosition(settings.offset + (staggered ? settings.stagger : Engine::Vector3(0.0f)));
    canvasObject.GetTransform().SetLocalEulerAngles({settings.tilt, 0.0f, 0.0f});
    // The panel size below is in canvas units and this scale brings it to world size: a width of
    // 200 at scale 0.01 would span 2 units.
    canvasObject.GetTransform().SetLocalScale(Engine::Vector3(settings.scale));
    auto& canvas = canvasObject.AddComponent<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::CanvasRenderMode::WorldSpace);
    canvas.Rect().SetSizeDelta(settings.panelSize);
    auto& panel = canvasObject.AddComponent<Engine::UI::Image>();
    panel.SetShape(Engine::UI::ImageShape::RoundedRectangle);
    panel.SetCornerRadius(settings.cornerRadius);
    panel.SetColor(ColourOf(settings.panel));

    SceneObject& textObject = scene.CreateObject("Text", &canvasObject.GetTransform());
    auto& rect = textObject.AddComponent<Engine::UI::UIRect>();
    // Anchors on opposite corners with a zero size delta make the text area follow the panel's
    // size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& text = textObject.AddComponent<Engine::UI::Text>();
    text.SetFontSize(settings.fontSize);
    text.SetColor(ColourOf(settings.color));
    text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
    text.SetWordWrap(settings.wordWrap);
    // Starting text; the lane's controller receives this Text in its Setup.
    text.SetText("Wave #0");
    return {canvasObject, text};
}

}  // namespace

SceneObject& EnemiesBuilder::BuildObjects(Engine::Scene& scene, const GameData& data) {
    const EnemySceneSettings& settings = data.enemyScene;
    // The running death effects of every enemy type, alive as long as the scene.
    auto effects = std::make_shared<EffectDatabase>(data.player.hitEffects);
    // The enemy templates keep plain pointers to effects in this database, so it must outlive the
    // enemies made from them; the local shared_ptr alone would end with this function.
    scene.KeepAlive(effects);
    const auto highlight = EnemyTemplates::Highlight(settings.hitFlash);
    // Stays null when no status has the Frozen type, and the enemies then get no frozen marker. If
    // several match, the last one is used.
    const StatusDescriptor* frozen = nullptr;
    for (const auto& status : data.player.statuses.Statuses())
        if (status->StatusType() == EStatusType::Frozen) frozen = status.get();

    SceneObject& root = scene.CreateObject("Enemies");

    std::vector<EnemyTreadmillController*> lanes;
    for (int i = 0; i < data.arena.LaneCount(); ++i) {
        SceneObject& lane = scene.CreateObject(fmt::format("Lane {}", i), &root.GetTransform());
        // Lanes differ only in x and share spawnZ; laneX must hold an entry for every index below
        // LaneCount.
        lane.GetTransform().SetPosition({data.arena.laneX[static_cast<size_t>(i)], 0.0f, data.arena.spawnZ});
        auto& controller = lane.AddComponent<EnemyTreadmillController>();
        const BuiltWaveLabel label = WaveLabel(scene, lane, settings.waveLabel, i % 2 == 1);
        // The address of a reference member is the address of the scene object it refers to, so
        // these pointers stay good after label goes out of scope.
        controller.Setup(settings.lanes.delayBetweenFirstWave, settings.lanes.delayBetweenWaves, &label.root,
                         &label.text);
        lanes.push_back(&controller);
    }
    // A controller's position in this vector is the lane number that placements name, so the lanes
    // must be collected in index order.
    root.AddComponent<EnemySpawner>().Setup(data.run.biomes, lanes);

    EnemyPoolSpawner::Templates enemyTemplates;
    // The key is the template name, because EnemyPoolSpawner looks templates up by it. emplace
    // keeps the first entry for a name.
    for (const auto& type : data.run.enemies.Enemies())
        enemyTemplates.emplace(type->Template(),
                               EnemyTemplates::Enemy(*type, settings, data.run.attacks, *effects, highlight, frozen));
    SceneObject& pools = scene.CreateObject("EnemyPools", &root.GetTransform());
    // The template adds just the component; the pool's id, size and instances come later from
    // InitializePool.
    Engine::ObjectTemplate poolTemplate("EnemyPool", [](SceneObject& o) { o.AddComponent<EnemyPool>(); });
    pools.AddComponent<EnemyPoolSpawner>().Setup(data.run.biomes, std::move(enemyTemplates), std::move(poolTemplate));

    std::vector<const AttackDescriptor*> kinds;
    std::map<std::string, Engine::ObjectTemplate, std::less<>> projectileTemplates;
    for (const AttackDescriptor& kind : data.run.attacks.Attacks()) {
        // The loop variable is a reference, so this is the address of the entry that Attacks()
        // yields and not of a loop copy. The manager keeps these pointers, so the attack data must
        // outlive it.
        kinds.push_back(&kind);
        // A kind without a look of its own gets a default ProjectileLook, so it still has a
        // template.
        const auto* look = settings.FindProjectileLook(kind.ProjectileTemplate());
        projectileTemplates.emplace(kind.ProjectileTemplate(),
                                    EnemyTemplates::Projectile(kind.ProjectileTemplate(),
                                                               look ? *look : EnemySceneSettings::ProjectileLook{},
                                                               settings.projectileSpeed));
    }
    SceneObject& projectiles = scene.CreateObject("Projectiles", &root.GetTransform());
    projectiles.GetTransform().SetPosition(PROJECTILE_PARKING);
    Engine::ObjectTemplate projectilePool("ProjectilePool", [](SceneObject& o) { o.AddComponent<ProjectilePool>(); });
    projectiles.AddComponent<ProjectilePoolsManager>().Setup(std::move(kinds), std::move(projectileTemplates),
                                                             std::move(projectilePool));
    return root;
}

void EnemiesBuilder::Build(GameplayBuild& build) {
    SceneObject& root = BuildObjects(build.scene, build.data);
    // BuildObjects has just added both components under this root; the dereferences below rely on
    // that.
    auto* pools = root.GetComponentInChildren<EnemyPoolSpawner>(true);
    auto* projectiles = root.GetComponentInChildren<ProjectilePoolsManager>(true);
    build.context.AddInstaller(build.installers.AddComponent<EnemyPoolSpawnerInstaller>(*pools));
    build.context.AddInstaller(build.installers.AddComponent<ProjectilePoolsInstaller>(*projectiles));
}

}  // namespace Game
