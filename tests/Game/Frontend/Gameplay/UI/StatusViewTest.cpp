/*
 * Checks that an enemy's status view shows its marker exactly while a status of its own kind is
 * active, and plays the sound when that status comes back on. Construct and Setup run once in the
 * fixture, while Initialize ties the view to one StatusesData model at a time. The tests drive the
 * model through Add, UpdateStatuses and Remove and read the result from the view and the recorded
 * sounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/Frontend/Gameplay/UI/StatusView.h"
#include "HudFixture.h"

namespace {

using HudTest::HudFixture;

class RecordingSound : public Game::ISoundController {
public:
    void PlaySound(Game::SoundType soundType) override { played.push_back(soundType); }
    std::vector<Game::SoundType> played;
};

class StatusViewTest : public HudFixture {
protected:
    // The members below are already built when this body runs, so sound and frozen can be passed
    // on here.
    StatusViewTest() {
        Engine::SceneObject& enemy = runtime->CreateObject("Enemy");
        view = &enemy.AddComponent<Game::StatusView>();
        view->Construct(sound);
        view->Setup(frozen, Engine::ObjectTemplate("FrozenMarker", [](Engine::SceneObject&) {}));
    }

    Game::StatusDescriptor frozen{"frozen", Game::EStatusType::Frozen, Game::SoundType::EnemyFreeze, 2.0f};
    RecordingSound sound;
    Game::StatusView* view = nullptr;
};

TEST_F(StatusViewTest, MarkerShowsForItsKindWhileActive) {
    Game::StatusesData statuses;
    view->Initialize(statuses);
    statuses.Add(Game::EStatusType::Shield, 1.0f, 0.0f);
    EXPECT_EQ(view->Marker(), nullptr) << "other kinds are not shown";

    statuses.Add(Game::EStatusType::Frozen, 1.0f, 2.0f);  // renewable: 1 s on, 2 s off
    EXPECT_TRUE(view->MarkerShown());
    EXPECT_TRUE(sound.played.empty()) << "the sound plays on activation, not when the status is added";
    statuses.UpdateStatuses(1.1f);
    EXPECT_FALSE(view->MarkerShown());
    // The second on phase starts after 1 + 2 = 3 s, and the two updates add up to 3.2 s.
    statuses.UpdateStatuses(2.1f);
    EXPECT_TRUE(view->MarkerShown());
    EXPECT_EQ(sound.played, std::vector<Game::SoundType>{Game::SoundType::EnemyFreeze});

    // Frozen was added after Shield, so it is the last in the list.
    statuses.Remove(*statuses.Statuses().back());
    EXPECT_FALSE(view->MarkerShown());
}

// A pooled enemy's view follows its new model only, however the old one carries on.
TEST_F(StatusViewTest, ReusedViewIgnoresThePreviousModel) {
    struct Case {
        const char* name;
        bool diedFirst;  // RemoveStatusView() at death before the reuse
    };
    for (const Case c : {Case{"died, then reused", true}, Case{"reused directly", false}}) {
        SCOPED_TRACE(c.name);
        // The sound recorder and the view serve both cases, so the first case's sounds must not
        // count in the second.
        sound.played.clear();
        Game::StatusesData old, fresh;
        view->Initialize(old);
        old.Add(Game::EStatusType::Frozen, 1.0f, 2.0f);
        ASSERT_TRUE(view->MarkerShown());
        if (c.diedFirst) view->RemoveStatusView();
        // In the second case nothing has detached the view, so Initialize itself must let go of
        // the old model.
        view->Initialize(fresh);
        EXPECT_FALSE(view->MarkerShown()) << "the old model's marker goes with it";

        old.UpdateStatuses(1.1f);
        old.UpdateStatuses(2.1f);  // the old freeze comes back on
        old.Remove(*old.Statuses().back());
        old.Add(Game::EStatusType::Frozen, 1.0f, 0.0f);
        EXPECT_FALSE(view->MarkerShown()) << "the old model no longer shows on this view";
        // The old freeze came back on above, which would have played the sound if the view were
        // still listening.
        EXPECT_TRUE(sound.played.empty());

        fresh.Add(Game::EStatusType::Frozen, 1.0f, 0.0f);
        EXPECT_TRUE(view->MarkerShown());
        fresh.UpdateStatuses(1.1f);
        EXPECT_FALSE(view->MarkerShown());
        // Both models end with this pass of the loop, so the view lets go of them first.
        view->RemoveStatusView();
    }
}

}  // namespace
