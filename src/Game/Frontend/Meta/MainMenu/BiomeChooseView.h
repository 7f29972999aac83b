#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"

namespace Engine {
class Transform;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Game {

class BiomeDatabase;
class BiomeView;

// The biome chooser: one card per biome of the catalogue, one shown at a time, with previous and
// next buttons. Browsing is only a view: a run always plays the progression's current biome and
// level, whichever card is shown; a locked card disables the normal start and hides the endless one.
class BiomeChooseView : public Engine::Component {
public:
    struct Widgets {
        Engine::ObjectTemplate biomeView;
        const BiomeDatabase* biomeDatabase = nullptr;
        Engine::Transform* _selectViewParent = nullptr;
        Engine::UI::Button* _nextBiomeButton = nullptr;
        Engine::UI::Button* _previousBiomeButton = nullptr;
        Engine::UI::Button* _startGameButton = nullptr;
        Engine::UI::Button* playEndlessModeButton = nullptr;
    };

    void Construct(IBiomeProvider& biomeProvider) { _biomeProvider = &biomeProvider; }
    void SetWidgets(Widgets widgets) { _widgets = std::move(widgets); }

    void Initialize();
    void NextBiome();
    void PreviousBiome();

    int ChosenBiomeIndex() const { return chosenBiomeIndex; }
    const std::vector<BiomeView*>& BiomeViews() const { return biomeViews; }

protected:
    // Runs once the scene is built and injected.
    void OnCreate() override { Initialize(); }

private:
    void RefreshStartButtons();

    Widgets _widgets;
    std::vector<BiomeView*> biomeViews;
    int chosenBiomeIndex = 0;
    IBiomeProvider* _biomeProvider = nullptr;
};

}  // namespace Game
