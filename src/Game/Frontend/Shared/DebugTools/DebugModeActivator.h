#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Game/Backend/IGameSettings.h"

namespace Game {

// Switches debug mode on when the last digits entered on the hidden pad match the sequence. The
// window slides: wrong presses before the right four do not matter, and entering the sequence
// again unlocks again.
class DebugModeActivator : public Engine::Component {
public:
    static constexpr const char* DEFAULT_SEQUENCE = "1423";

    void Construct(IGameSettings& gameSettings) { _gameSettings = &gameSettings; }
    void SetSequence(std::string sequence) { _validSequence = std::move(sequence); }
    const std::string& ValidSequence() const { return _validSequence; }
    const std::string& InputSequence() const { return _inputSequence; }

    void AddSequence(char input);
    void UnlockDebug();

private:
    std::string _validSequence = DEFAULT_SEQUENCE;
    std::string _inputSequence;
    IGameSettings* _gameSettings = nullptr;
};

}  // namespace Game
