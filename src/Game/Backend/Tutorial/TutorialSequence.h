#pragma once

#include <string>
#include <vector>

namespace Game {

class ISaveStore;
class ITutorialAction;

// The run of one tutorial: its steps strictly one after another, and its completion flag in the
// save (1 under its key once the last step is done). A run left part-way stores nothing, so the
// tutorial starts again from its first step the next time its biome and level are played.
class TutorialSequence {
public:
    static constexpr int COMPLETED = 1;

    // Indices count from 0. The store must outlive the sequence.
    TutorialSequence(std::string uniqueKey, int biomeIndex, int level, ISaveStore& store);

    const std::string& UniqueKey() const { return _uniqueKey; }
    int BiomIndex() const { return _biomIndex; }
    int Level() const { return _level; }
    bool IsTutorialActive() const { return _isTutorialActive; }
    bool IsCompleted() const;
    // Not completed before, and authored for this biome and level.
    bool ShouldRun(int biomeIndex, int level) const;
    // Stores "not completed": the tutorial runs again on its next visit.
    void Reset();

    // Takes the steps in execution order and sets each up; all set-ups run before any step begins.
    void SetupActions(std::vector<ITutorialAction*> actions);
    // Begins the first step. False, and nothing started, when there is no step.
    bool Begin();
    // Ends the running step and begins the next; after the last, stores completion.
    void NextAction();

    int CurrentAction() const { return _currentAction; }
    int ActionCount() const { return static_cast<int>(_actions.size()); }
    // The step now running, or null before the start and after the end.
    ITutorialAction* Current() const;

private:
    std::string _uniqueKey;
    int _biomIndex;
    int _level;
    ISaveStore* _store;
    int _currentAction = 0;
    std::vector<ITutorialAction*> _actions;
    bool _isTutorialActive = false;
};

}  // namespace Game
