/*
 * Picks one of three looks for a level marker by comparing its level with the current one, then
 * switches the three objects to match.
 */
#include "Game/Frontend/Meta/MainMenu/BiomeLevelIndicator.h"

#include "Engine/Core/SceneObject.h"

namespace Game {

// With a current level of 3, levels 0 to 2 are completed, 3 is current and 4 onward are locked.
void BiomeLevelIndicator::Refresh(int level, int currentLevel) {
    if (level == currentLevel)
        CurrentLevel();
    else if (currentLevel < level)
        LockedLevel();
    else
        CompletedLevel();
}

void BiomeLevelIndicator::Show(State state) {
    _state = state;
    if (_competedIndicator) _competedIndicator->SetActive(state == State::Completed);
    if (_currentLevelIndicator) _currentLevelIndicator->SetActive(state == State::Current);
    if (_lockedLevelIndicator) _lockedLevelIndicator->SetActive(state == State::Locked);
}

}  // namespace Game
