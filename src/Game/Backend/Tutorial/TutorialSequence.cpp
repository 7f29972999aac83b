#include "Game/Backend/Tutorial/TutorialSequence.h"

#include <utility>

#include "Game/Backend/ISaveStore.h"
#include "Game/Backend/Tutorial/ITutorialAction.h"

namespace Game {

TutorialSequence::TutorialSequence(std::string uniqueKey, int biomeIndex, int level, ISaveStore& store)
    : _uniqueKey(std::move(uniqueKey)), _biomIndex(biomeIndex), _level(level), _store(&store) {}

bool TutorialSequence::IsCompleted() const { return _store->GetInt(_uniqueKey, 0) == COMPLETED; }

bool TutorialSequence::ShouldRun(int biomeIndex, int level) const {
    return !IsCompleted() && biomeIndex == _biomIndex && level == _level;
}

void TutorialSequence::Reset() {
    _store->SetInt(_uniqueKey, 0);
    _store->Flush();
}

void TutorialSequence::SetupActions(std::vector<ITutorialAction*> actions) {
    _currentAction = 0;
    _actions = std::move(actions);
    for (ITutorialAction* action : _actions) action->OnSetup();
}

bool TutorialSequence::Begin() {
    if (_actions.empty()) return false;
    // Active before the first step begins: steps that finish at once run the whole chain inside
    // this call, and the last of them must be able to mark the tutorial done.
    _isTutorialActive = true;
    _actions[_currentAction]->OnBegin();
    return true;
}

void TutorialSequence::NextAction() {
    if (_currentAction >= ActionCount()) return;
    _actions[_currentAction]->OnEnd();
    ++_currentAction;
    if (_currentAction < ActionCount()) {
        _actions[_currentAction]->OnBegin();
        return;
    }
    _store->SetInt(_uniqueKey, COMPLETED);
    _store->Flush();
    _isTutorialActive = false;
}

ITutorialAction* TutorialSequence::Current() const {
    if (!_isTutorialActive || _currentAction >= ActionCount()) return nullptr;
    return _actions[_currentAction];
}

}  // namespace Game
