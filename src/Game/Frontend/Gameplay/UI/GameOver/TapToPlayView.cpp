/*
 * Shows the tap screen when the upgrade phase starts, and on the tap starts play, hides itself and
 * reports the level.
 */
#include "Game/Frontend/Gameplay/UI/GameOver/TapToPlayView.h"

#include "Engine/UI/CanvasGroup.h"

namespace Game {

void TapToPlayView::Construct(GameplayInitializer& gameplayInitializer, IGameFlow& gameFlow, IAnalytics& analytic,
                              IBiomeProvider& biomeProvider) {
    _gameplayInitializer = &gameplayInitializer;
    _gameFlow = &gameFlow;
    _analytic = &analytic;
    _biomeProvider = &biomeProvider;
    // Never removed: the flow lives exactly as long as this scene.
    _gameFlow->OnUpgradeStatisticsPhaseStarted().Add<&TapToPlayView::Show>(this);
}

void TapToPlayView::ChangeActive(bool isActive) {
    _shown = isActive;
    if (!_canvasGroup) return;
    _canvasGroup->SetShown(isActive);
}

void TapToPlayView::OnClick() {
    // A second tap, or a key press while hidden, stops here, so one showing starts play and
    // reports the level only once.
    if (!_shown || !_gameplayInitializer) return;
    _gameplayInitializer->GameplayStart();
    ChangeActive(false);
    const int biome = _biomeProvider->CurrentBiomeIndex();
    _analytic->StartLevel(biome, _biomeProvider->CurrentLevel());
}

}  // namespace Game
