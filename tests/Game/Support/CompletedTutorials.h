#pragma once

#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Tutorial/TutorialSequence.h"

namespace GameTest {

// Marks every tutorial of the designer data done in a save, as for a player who went through
// them: tests of the combat itself on a fresh save would otherwise meet the first hint, which
// holds game time stopped until the player drags.
template <class Store>
void CompleteTutorials(const Game::GameData& data, Store& store) {
    for (const auto& tutorial : data.tutorials.tutorials) store.SetInt(tutorial.key, Game::TutorialSequence::COMPLETED);
}

}  // namespace GameTest
