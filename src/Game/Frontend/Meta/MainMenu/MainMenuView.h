#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/IGameSettings.h"

namespace Game {

// The two start buttons of the menu: a normal run or an endless one, both of the progression's
// current biome and level.
class MainMenuView : public Engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    void Construct(IGameSettings& gameSettings) { _gameSettings = &gameSettings; }

    void OnClickNormal() { Start(false); }
    void OnClickEndlessMode() { Start(true); }

private:
    void Start(bool endless);

    IGameSettings* _gameSettings = nullptr;
};

}  // namespace Game
