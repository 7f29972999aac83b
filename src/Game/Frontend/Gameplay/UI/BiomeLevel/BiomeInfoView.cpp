/*
 * Fills two texts a single time. Construct subscribes Setup to the initializer's event, and Setup
 * unsubscribes itself before reading the biome, so the provider is not queried until the game is
 * initialised.
 */
#include "Game/Frontend/Gameplay/UI/BiomeLevel/BiomeInfoView.h"

#include <fmt/format.h>

#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

void BiomeInfoView::SetWidgets(Engine::UI::Text& biomeNameText, Engine::UI::Text& levelText) {
    _biomeNameText = &biomeNameText;
    _levelText = &levelText;
}

void BiomeInfoView::Construct(IInitializer& initializer, IBiomeProvider& biomeProvider) {
    _initializer = &initializer;
    _biomeProvider = &biomeProvider;
    initializer.OnGameInitialized().Add<&BiomeInfoView::Setup>(this);
}

void BiomeInfoView::Setup() {
    _initializer->OnGameInitialized().Remove<&BiomeInfoView::Setup>(this);
    if (Engine::UI::Text* name = _biomeNameText.Get()) name->SetText(_biomeProvider->CurrentBiomeName());
    // Levels count from zero in the provider, so level 0 is shown as "Level: 1".
    const int level = _biomeProvider->GetCurrentBiomeLevel(_biomeProvider->CurrentBiomeIndex()) + 1;
    if (Engine::UI::Text* text = _levelText.Get()) text->SetText(fmt::format("Level: {}", level));
}

}  // namespace Game
