#include "Game/Frontend/Gameplay/UI/BiomeLevel/BiomeLevelProgress.h"

#include "Engine/UI/Slider.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"

namespace Game {

void BiomeLevelProgress::Construct(IEnemyTeam& enemyTeam) {
    _enemyTeam = &enemyTeam;
    enemyTeam.OnInitialize().Add<&BiomeLevelProgress::OnInitialize>(this);
}

void BiomeLevelProgress::OnInitialize() {
    _enemyTeam->OnInitialize().Remove<&BiomeLevelProgress::OnInitialize>(this);
    _enemyTeam->OnKillEnemy().Add<&BiomeLevelProgress::OnKillEnemy>(this);
}

void BiomeLevelProgress::OnKillEnemy(EnemyData&) {
    Engine::UI::Slider* slider = _slider.Get();
    if (!slider) return;
    // A level without a kill goal (endless) has nothing to count down; more kills than the goal
    // leave the bar empty rather than negative.
    const int max = _enemyTeam->MaxEnemies();
    const float share = max > 0 ? static_cast<float>(_enemyTeam->RemainingEnemies()) / static_cast<float>(max) : 0.0f;
    slider->SetValueWithoutNotify(share < 0.0f ? 0.0f : share);
}

}  // namespace Game
