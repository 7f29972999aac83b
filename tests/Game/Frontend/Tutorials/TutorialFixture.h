#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweening/TweenManager.h"
#include "Game/Frontend/TimeManager.h"
#include "Game/Frontend/Tutorials/TutorialBrain.h"
#include "Game/Frontend/Tutorials/TutorialSystem.h"
#include "Game/Support/FakeBiomeProvider.h"
#include "Game/Support/FakeInitializer.h"
#include "Game/Support/FakeSaveStore.h"
#include "Game/Support/FakeUpdateProvider.h"

namespace TutorialTesting {

constexpr float FRAME = 1.0f / 60.0f;

// A bare runtime holding a tutorial system with the brains a test adds, the game's real time
// manager (so stopped time really stops the clock) and fakes for the save, the biome ladder and
// the lifecycle hub.
class TutorialWorld {
public:
    TutorialWorld() {
        Engine::Log::SetConsoleEnabled(false);
        runtime.AddSystem<Engine::TweenManager>();
        time.Construct(updates);
        Engine::SceneObject& root = runtime.CreateObject("Tutorials");
        system = &root.AddComponent<Game::TutorialSystem>();
        system->Construct(biomes, initializer);
    }
    ~TutorialWorld() {
        Engine::Time::Reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    // A tutorial under the system; its steps go under the returned brain's "Steps" child.
    Game::TutorialBrain& Brain(const std::string& key, int biome, int level) {
        Engine::SceneObject& object = runtime.CreateObject(key, &system->GetTransform());
        Engine::SceneObject& steps = runtime.CreateObject("Steps", &object.GetTransform());
        auto& brain = object.AddComponent<Game::TutorialBrain>(key, biome, level, steps);
        brain.Construct(store);
        return brain;
    }
    static Engine::SceneObject& StepsOf(Game::TutorialBrain& brain) {
        return brain.Object().GetTransform().Children().front()->Object();
    }
    // A step object with its action, in the order added.
    template <class Action, class... Args>
    Action& AddStep(Game::TutorialBrain& brain, Args&&... args) {
        Engine::SceneObject& o = runtime.CreateObject("Step", &StepsOf(brain).GetTransform());
        return o.AddComponent<Action>(std::forward<Args>(args)...);
    }

    // Play starts and the tutorials with it, on the next frame.
    void StartPlay() {
        initializer.StartGameplay();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(FRAME);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    Engine::Runtime runtime;
    GameTest::FakeSaveStore store;
    GameTest::FakeBiomeProvider biomes;
    GameTest::FakeInitializer initializer;
    GameTest::FakeUpdateProvider updates;
    Game::TimeManager time;
    Game::TutorialSystem* system = nullptr;
};

class TutorialFixture : public ::testing::Test, public TutorialWorld {};

}  // namespace TutorialTesting
