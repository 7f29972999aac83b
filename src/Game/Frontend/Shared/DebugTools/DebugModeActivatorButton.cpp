/*
 * Passes a pad cell's character to its activator; a cell not yet set up does nothing.
 */
#include "Game/Frontend/Shared/DebugTools/DebugModeActivatorButton.h"

#include "Game/Frontend/Shared/DebugTools/DebugModeActivator.h"

namespace Game {

void DebugModeActivatorButton::SendInput() {
    if (_debugModeActivator) _debugModeActivator->AddSequence(_char);
}

}  // namespace Game
