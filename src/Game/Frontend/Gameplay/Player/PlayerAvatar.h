#pragma once

#include "Engine/Core/Component.h"

namespace Game {

// The player character: moves inside its margins, turns its aiming bone toward the aim, reports
// its position to the run model and plays its death.
class PlayerAvatar : public Engine::Component {
public:
    // Whether a floating hit-point bar is shown over the character (scene data).
    bool ShowOverHpBar() const { return _showOverHpBar; }
    void SetShowOverHpBar(bool value) { _showOverHpBar = value; }

private:
    bool _showOverHpBar = false;
};

}  // namespace Game
