/*
 * Loads the real gameplay scene without a window and checks the arena in it: walls, bumpers, kill
 * wall, return boundary, scenery, experience pool and cameras. Tests begin with a call to the
 * fixture's loader, which builds a runtime on the game's data for one biome, and then look objects
 * up by scene path. Moving bodies and a recording component are added to the live scene where a
 * test needs collisions, and time advances in fixed frames of 1/60 s. Log, preferences and screen
 * size are global state, so teardown puts them back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/EngineSetup.h"
#include "Engine/Application/Backend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/Prefs.h"
#include "Game/Backend/Data/GameData.h"
#include "Game/DependencyInjection/GameComposition.h"
#include "Game/Frontend/Gameplay/Environment/ArenaFieldBuilder.h"
#include "Game/Frontend/Gameplay/Environment/CameraFraming.h"
#include "Game/Frontend/Gameplay/Environment/CameraSwitcher.h"
#include "Game/Frontend/Gameplay/Environment/EnvironmentController.h"
#include "Game/Frontend/Gameplay/Environment/EnvironmentPieces.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Physics/GamePhysics.h"
#include "Game/Frontend/Scenes/SceneNames.h"
#include "Game/Support/CompletedTutorials.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Game::GamePhysics;

constexpr float FRAME = 1.0f / 60.0f;

// Notes the layers of what enters its trigger and the tags of what its body touches.
class TouchRecorder : public Engine::Component {
public:
    // Both lists keep order and repeats, so comparing a whole list also proves how many times
    // something entered, not just what did.
    std::vector<int> triggeredBy;
    std::vector<std::string> touchedTags;

protected:
    void OnTriggerEnter(Engine::Collider& other) override { triggeredBy.push_back(other.Object().Layer()); }
    // The contact names the object on the other side, so a ball carrying this recorder lists the
    // tags of the things it ran into.
    void OnContactEnter(const Engine::Contact& contact) override { touchedTags.push_back(contact.object->Tag()); }
};

// The combat scene as the game loads it, headless, on the shipped data, in the biome asked for.
class ArenaBuilderTest : public ::testing::Test {
protected:
    // Builds a fresh scene and may be called several times in one test, as the biome loop does.
    // The order matters: preferences and finished tutorials are stored first, then the runtime is
    // created, the game installed on the data, and the scene loaded last so that it starts from
    // those values.
    void Load(int biome) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Prefs::SetStore(&store);
        store.SetInt("currentBiome", biome);
        Game::DataErrors errors;
        // The old runtime works on the old data, so it has to go before the data is replaced on a
        // second call.
        runtime.reset();
        data = std::make_unique<Game::GameData>();
        ASSERT_TRUE(Game::GameData::Load(std::filesystem::path(LB_ASSETS_DIR) / "data", "assets/data", errors, *data))
            << (errors.Empty() ? "" : errors.Lines().front());
        GameTest::CompleteTutorials(*data, store);
        runtime = std::make_unique<Engine::Runtime>();
        App::InstallEngineSystems(*runtime, backend);
        // The path handed to the game lies in the system's temporary directory, which keeps it out
        // of the source tree.
        Game::GameComposition::Install(*runtime, *data, std::filesystem::temp_directory_path() / "lanebreaker-arena");
        runtime->LoadSceneNow(Game::SceneNames::GAMEPLAY);
        Frames(2);
    }
    // The runtime is torn down first, while the preference store is still attached; the store is a
    // member of this fixture, so the global pointer to it must be cleared before the fixture dies.
    void TearDown() override {
        runtime.reset();
        // Screen size outlives a test, and the framing test changes it many times.
        Engine::Screen::Reset();
        Engine::Prefs::SetStore(nullptr);
        Engine::Log::SetConsoleEnabled(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(FRAME);
    }
    SceneObject& Find(const std::string& path) {
        SceneObject* o = runtime->ActiveScene().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    // A small body on `layer` moving with `velocity` (kinematic ones are walked by their transform).
    SceneObject& Mover(int layer, Vector3 at, Engine::BodyType type) {
        // Gravity is off so that a body keeps the height and speed the test gave it. Continuous
        // detection matters for quick bodies: at 12 units a second one covers 0.2 per frame, close
        // to its own radius of 0.25.
        SceneObject& o = runtime->CreateObject("Mover");
        o.SetLayer(layer);
        o.GetTransform().SetPosition(at);
        auto& body = o.AddComponent<Engine::Rigidbody>(type);
        body.SetUseGravity(false);
        body.SetCollisionDetection(Engine::CollisionDetection::Continuous);
        o.AddComponent<Engine::SphereCollider>(0.25f).SetMaterial(Engine::PhysicsMaterial::Bouncy());
        return o;
    }

    // Members are destroyed in reverse order, so the runtime goes before the data, store and
    // backend it was set up with. Keep it last.
    Engine::HeadlessBackend backend;
    Engine::MemoryKeyValueStore store;
    std::unique_ptr<Game::GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(ArenaBuilderTest, TheKillWallMeetsEnemiesAndNothingElse) {
    Load(0);
    // The recorder sits on the wall rather than on the movers, so a single list gathers whatever
    // sets the trigger off.
    auto& wall = Find("Arena/KillWall").AddComponent<TouchRecorder>();
    const int layers[] = {GamePhysics::ENEMY, GamePhysics::PLAYER, GamePhysics::BALL, GamePhysics::PROJECTILE,
                          GamePhysics::PICKUP, 0};
    std::vector<SceneObject*> movers;
    // Six movers start at x = -3.2, -2.0, -0.8, 0.4, 1.6 and 2.8. The spacing of 1.2 is more than
    // twice their diameter of 0.5, so they never touch each other on the way.
    float x = -3.2f;
    for (int layer : layers) {
        movers.push_back(&Mover(layer, {x, 0.5f, data->arena.killWallZ + 2.0f}, Engine::BodyType::Kinematic));
        x += 1.2f;
    }
    // Everything walks across the kill wall toward the player's end.
    for (int frame = 0; frame < 60; ++frame) {
        for (SceneObject* m : movers) m->GetTransform().Translate({0.0f, 0.0f, -4.0f * FRAME});
        Frames(1);
    }
    // Exactly one entry is expected: another layer in the list fails the test, and so does the
    // enemy being reported twice.
    EXPECT_EQ(wall.triggeredBy, std::vector<int>{GamePhysics::ENEMY});
}

TEST_F(ArenaBuilderTest, ABallThatReachesTheNearEndTouchesTheReturnBoundary) {
    Load(0);
    SceneObject& boundary = Find("Arena/ReturnBoundary");
    EXPECT_EQ(boundary.Tag(), Game::ArenaFieldBuilder::RETURN_TAG);
    // A trigger would let the ball pass through, so the boundary has to be solid for the bounce
    // below.
    EXPECT_FALSE(boundary.GetComponent<Engine::Collider>()->IsTrigger());
    SceneObject& ball = Mover(GamePhysics::BALL, {1.0f, 0.25f, data->arena.nearZ + 3.0f}, Engine::BodyType::Dynamic);
    auto& touches = ball.AddComponent<TouchRecorder>();
    ball.GetComponent<Engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, -12.0f});
    // The ball starts 3 units from the near end and covers 6 in these 30 frames, which leaves
    // about half the time for the way back after the bounce.
    Frames(30);
    ASSERT_FALSE(touches.touchedTags.empty());
    // Only the first touch is compared, so nothing else may be hit before the boundary.
    EXPECT_EQ(touches.touchedTags.front(), Game::ArenaFieldBuilder::RETURN_TAG);
    // Bouncy: it comes back at the speed it arrived with.
    EXPECT_NEAR(ball.GetComponent<Engine::Rigidbody>()->Velocity().z, 12.0f, 0.05f);
}

TEST_F(ArenaBuilderTest, WallsAndBumpersAreSolidAndBumpersSitOnTheirLayer) {
    Load(0);
    for (const char* name : {"Arena/WallLeft", "Arena/WallRight", "Arena/WallFar"}) {
        auto* collider = Find(name).GetComponent<Engine::Collider>();
        ASSERT_NE(collider, nullptr) << name;
        EXPECT_FALSE(collider->IsTrigger()) << name;
        // A restitution of exactly 1 means that a bounce takes no speed from the ball.
        EXPECT_EQ(collider->Material().restitution, 1.0f) << name;
    }
    // With no bumpers in the data the loop below would pass without checking anything.
    ASSERT_FALSE(data->arena.walls.bumpers.empty());
    for (size_t i = 0; i < data->arena.walls.bumpers.size(); ++i) {
        // Scene names count from 1 and the data from 0, so the entry at index 0 is "Bumper 1".
        SceneObject& bumper = Find("Arena/Bumper " + std::to_string(i + 1));
        EXPECT_EQ(bumper.Layer(), GamePhysics::BUMPER);
        EXPECT_FLOAT_EQ(bumper.GetTransform().Position().z, data->arena.walls.bumpers[i].z);
    }
}

// Each biome: its own pieces, laid beside the walls, with nothing a ball or an enemy could hit.
TEST_F(ArenaBuilderTest, EachBiomesSceneryStandsOutsideTheWallsAndHasNoColliders) {
    for (int biome = 0; biome < 3; ++biome) {
        Load(biome);
        const auto* controller = runtime->FindFirst<Game::EnvironmentController>();
        ASSERT_NE(controller, nullptr);
        const Game::BiomeSettings& settings = data->run.biomes.GetBiomeSetting(biome);
        // Addresses are compared, not contents: the controller must point at the entry inside the
        // loaded data, not at a copy of it.
        EXPECT_EQ(controller->CurrentBiome(), &settings) << biome;
        // A template name that produced no piece would make the row shorter than its list, so
        // equal sizes show that none was dropped.
        ASSERT_EQ(controller->SpawnedParts().size(), settings.enviroTemplates.size()) << biome;
        const float innerX = Game::ArenaFieldBuilder::SceneryInnerX(data->arena);
        // The inner edge of the scenery must lie beyond the outer face of the side wall, which is
        // half the field's width plus the wall's thickness.
        EXPECT_GT(innerX, data->arena.HalfWidth() + data->arena.walls.thickness);
        int props = 0;
        for (Engine::Transform* piece : controller->SpawnedParts()) {
            EXPECT_TRUE(piece->Object().GetComponentsInChildren<Engine::Collider>(true).empty()) << biome;
            EXPECT_FALSE(piece->Object().GetComponentsInChildren<Engine::MeshRenderer>().empty()) << biome;
            for (Engine::Transform* prop : piece->Children()) {
                ++props;
                // The absolute value covers both sides of the field with one check. It looks at a
                // prop's position, not at how far its mesh reaches.
                EXPECT_GE(std::abs(prop->Position().x), innerX) << biome << " " << prop->Object().Name();
            }
        }
        // The count runs over all pieces of the biome together, and it keeps the position check
        // above from passing on empty pieces.
        EXPECT_GT(props, 20) << biome;
    }
}

TEST_F(ArenaBuilderTest, EveryShippedBiomeNamesOnlyKnownPieces) {
    Load(0);
    for (const Game::BiomeSettings& biome : data->run.biomes.BiomSettingsList())
        for (const std::string& piece : biome.enviroTemplates) EXPECT_TRUE(Game::EnvironmentPieces::Knows(piece)) << piece;
}

TEST_F(ArenaBuilderTest, TheExperiencePoolIsBoundAndFilledFromItsData) {
    Load(0);
    // The pool is resolved through the scene's own container, so the test fails if the binding is
    // missing even when a pool object exists in the scene.
    auto* scope = runtime->ActiveScene().FindComponent<Engine::SceneContext>(true)->GetContainer();
    auto& pool = scope->Resolve<Game::ExpPool>();
    EXPECT_EQ(static_cast<int>(pool.PoolList().size()), data->exp.poolAmount);
    EXPECT_FLOAT_EQ(pool.SpawnJitter(), data->exp.spawnJitter);
}

// The main camera shows the whole walled field on phone screens of every shape, with the player in
// the lower part of the screen and the top band left to the HUD.
TEST_F(ArenaBuilderTest, TheMainCameraFramesTheWholeFieldOnEveryScreenShape) {
    struct Case {
        int width, height;
    };
    // The shapes run from 3:4 tablets to 9:20 phones, so both wide and narrow screens are covered.
    const Case cases[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {720, 1640}, {1200, 1600}, {1536, 2048}};
    Load(0);
    auto* camera = Find("Main Camera").GetComponent<Engine::Camera>();
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        // The scene gets one frame to refit the camera to the new size before any point is
        // measured.
        Frames(1);
        const auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        for (const Vector3& corner : Game::CameraFraming::FieldCorners(data->arena)) {
            const Vector3 s = camera->WorldToScreenPoint(corner);
            // A point behind the camera can still project to plausible x and y values, so its
            // depth is checked first.
            EXPECT_GT(s.z, 0.0f) << c.width << "x" << c.height;
            EXPECT_GE(s.x, 0.0f) << c.width << "x" << c.height;
            EXPECT_LE(s.x, w) << c.width << "x" << c.height;
            // Screen y grows upward from the bottom edge, so the bottom margin is the lower limit
            // and the top margin the upper one. One pixel of slack absorbs rounding.
            EXPECT_GE(s.y, h * data->arena.camera.marginBottom - 1.0f) << c.width << "x" << c.height;
            EXPECT_LE(s.y, h * (1.0f - data->arena.camera.marginTop) + 1.0f) << c.width << "x" << c.height;
        }
        const Vector3 player = camera->WorldToScreenPoint({data->arena.playerStartX, 0.0f, data->arena.playerStartZ});
        EXPECT_LT(player.y, 0.3f * h) << c.width << "x" << c.height;
        // Not a postage stamp: the field spans most of the screen's width or of the height the HUD leaves.
        const Vector3 nearLeft = camera->WorldToScreenPoint(Game::CameraFraming::FieldCorners(data->arena)[0]);
        const Vector3 farLeft = camera->WorldToScreenPoint(Game::CameraFraming::FieldCorners(data->arena)[6]);
        // Assumes that the field is centred, so the gap on the left counts twice. On a screen 1080
        // wide, a near left corner at x = 27 gives 1 - 54 / 1080 = 0.95.
        const float widthShare = 1.0f - 2.0f * nearLeft.x / w;
        const float heightShare =
            (farLeft.y - nearLeft.y) / (h * (1.0f - data->arena.camera.marginTop - data->arena.camera.marginBottom));
        // One share is enough, because a field of fixed proportions fills either the width or the
        // free height depending on the screen's shape.
        EXPECT_TRUE(widthShare > 0.9f || heightShare > 0.9f) << c.width << "x" << c.height;
    }
}

}  // namespace

namespace {

TEST_F(ArenaBuilderTest, TheCameraSwitchesShowOneCameraAndHideTheOther) {
    Load(0);
    const auto switches = Find("CameraSwitch").GetComponents<Game::CameraSwitcher>();
    ASSERT_EQ(switches.size(), 2u);
    SceneObject& main = Find("Main Camera");
    EXPECT_EQ(Engine::Camera::Main(), main.GetComponent<Engine::Camera>());
    // The order of the two components matters: the first switch leads to the top camera and the
    // second one back to the main camera.
    switches[0]->OnClick();
    EXPECT_FALSE(main.ActiveSelf());
    // With the main camera's object switched off, the engine's notion of the main camera has to
    // move to the other one.
    EXPECT_EQ(&Engine::Camera::Main()->Object(), runtime->ActiveScene().Find("Top Camera"));
    switches[1]->OnClick();
    EXPECT_TRUE(main.ActiveSelf());
    EXPECT_EQ(Engine::Camera::Main(), main.GetComponent<Engine::Camera>());
}

}  // namespace
