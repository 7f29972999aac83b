#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Game/Backend/Tutorial/ITutorialAction.h"
#include "Game/Backend/Tutorial/TutorialSequence.h"
#include "Game/Support/FakeSaveStore.h"

namespace {

using Game::TutorialSequence;

// A step that writes what happens to it in a shared journal; an instant one finishes inside its
// own OnBegin, as the scene-changing steps do.
class Step : public Game::ITutorialAction {
public:
    Step(std::string name, bool instant, std::vector<std::string>& journal, TutorialSequence*& sequence)
        : _name(std::move(name)), _instant(instant), _journal(&journal), _sequence(&sequence) {}

    void OnSetup() override { _journal->push_back("setup " + _name); }
    void OnBegin() override {
        _journal->push_back("begin " + _name);
        if (_instant) (*_sequence)->NextAction();
    }
    void OnEnd() override { _journal->push_back("end " + _name); }

private:
    std::string _name;
    bool _instant;
    std::vector<std::string>* _journal;
    TutorialSequence** _sequence;
};

class TutorialSequenceTest : public ::testing::Test {
protected:
    static constexpr const char* KEY = "TutorialFirstSteps";

    // Steps named by a letter; upper case finishes at once, lower case waits.
    TutorialSequence& Make(const std::string& steps) {
        sequence = std::make_unique<TutorialSequence>(KEY, 0, 0, store);
        current = sequence.get();
        this->steps.clear();
        std::vector<Game::ITutorialAction*> actions;
        for (char c : steps) {
            this->steps.push_back(std::make_unique<Step>(std::string(1, c), std::isupper(c) != 0, journal, current));
            actions.push_back(this->steps.back().get());
        }
        sequence->SetupActions(actions);
        return *sequence;
    }

    GameTest::FakeSaveStore store;
    std::vector<std::string> journal;
    std::unique_ptr<TutorialSequence> sequence;
    TutorialSequence* current = nullptr;
    std::vector<std::unique_ptr<Step>> steps;
};

TEST_F(TutorialSequenceTest, RunsStepsOneAfterAnotherAndStoresItsKeyOnlyAfterTheLast) {
    TutorialSequence& run = Make("aBc");
    EXPECT_FALSE(run.IsTutorialActive()) << "before it begins";
    ASSERT_TRUE(run.Begin());
    // Every set-up before the first begin; the instant B runs in the chain that a finished 'a' starts.
    EXPECT_EQ(journal, (std::vector<std::string>{"setup a", "setup B", "setup c", "begin a"}));
    EXPECT_TRUE(run.IsTutorialActive());

    journal.clear();
    run.NextAction();  // 'a' is done
    EXPECT_EQ(journal, (std::vector<std::string>{"end a", "begin B", "end B", "begin c"}));
    EXPECT_EQ(run.CurrentAction(), 2);
    EXPECT_TRUE(run.IsTutorialActive());
    EXPECT_EQ(store.GetInt(KEY, 0), 0) << "stored before the last step is done";

    run.NextAction();
    EXPECT_FALSE(run.IsTutorialActive());
    EXPECT_EQ(store.Durable(KEY, 0), 1);
    EXPECT_EQ(run.Current(), nullptr);

    journal.clear();
    run.NextAction();  // nothing left to end
    EXPECT_TRUE(journal.empty());
}

// Written the other way round (active set after the first step begins), a tutorial whose steps
// all finish at once would stay marked active for the rest of the scene.
TEST_F(TutorialSequenceTest, StepsThatAllFinishAtOnceEndTheTutorialInsideBegin) {
    TutorialSequence& run = Make("ABC");
    ASSERT_TRUE(run.Begin());
    EXPECT_EQ(journal.back(), "end C");
    EXPECT_FALSE(run.IsTutorialActive());
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(store.Durable(KEY, 0), 1);
}

TEST_F(TutorialSequenceTest, ARunLeftPartWayStartsAgainFromItsFirstStep) {
    Make("abc").Begin();
    sequence->NextAction();
    ASSERT_EQ(sequence->CurrentAction(), 1);
    // The player leaves: the scene goes, the save stays.
    TutorialSequence& again = Make("abc");
    EXPECT_TRUE(again.ShouldRun(0, 0));
    EXPECT_EQ(again.CurrentAction(), 0);
    journal.clear();
    again.Begin();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin a"}));
}

TEST_F(TutorialSequenceTest, RunsOnlyOnItsBiomeAndLevelAndOnlyUntilCompleted) {
    struct Case {
        const char* what;
        int biome, level, stored;
        bool runs;
    };
    const Case cases[] = {
        {"its biome and level, fresh save", 1, 2, -1, true},
        {"another level of its biome", 1, 0, -1, false},
        {"the same level index of another biome", 0, 2, -1, false},
        {"completed before", 1, 2, 1, false},
        {"reset (0) after completion", 1, 2, 0, true},
        {"an unexpected stored value is not completion", 1, 2, 7, true},
    };
    for (const Case& c : cases) {
        GameTest::FakeSaveStore save;
        if (c.stored >= 0) save.SetInt(KEY, c.stored);
        TutorialSequence run(KEY, 1, 2, save);
        EXPECT_EQ(run.ShouldRun(c.biome, c.level), c.runs) << c.what;
    }
}

TEST_F(TutorialSequenceTest, ResetMakesACompletedTutorialRunAgain) {
    Make("A").Begin();
    ASSERT_FALSE(sequence->ShouldRun(0, 0));
    sequence->Reset();
    EXPECT_TRUE(sequence->ShouldRun(0, 0));
    EXPECT_EQ(store.Durable(KEY, -1), 0);
}

TEST_F(TutorialSequenceTest, ATutorialWithoutStepsCannotBegin) {
    TutorialSequence& run = Make("");
    EXPECT_FALSE(run.Begin());
    EXPECT_FALSE(run.IsTutorialActive());
    EXPECT_FALSE(run.IsCompleted());
}

}  // namespace
