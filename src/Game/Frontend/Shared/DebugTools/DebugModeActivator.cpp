/*
 * Keeps the latest digits typed on the pad and turns debug mode on through the settings once they
 * equal the expected sequence.
 */
#include "Game/Frontend/Shared/DebugTools/DebugModeActivator.h"

namespace Game {

void DebugModeActivator::AddSequence(char input) {
    _inputSequence.push_back(input);
    // With "1423" expected, typing 9 and then 1423 gives "91423"; the leading 9 is dropped before
    // the comparison.
    if (_inputSequence.size() > _validSequence.size())
        _inputSequence.erase(0, _inputSequence.size() - _validSequence.size());
    if (_inputSequence == _validSequence) UnlockDebug();
}

void DebugModeActivator::UnlockDebug() {
    if (_gameSettings) _gameSettings->EnableDebugMode();
}

}  // namespace Game
