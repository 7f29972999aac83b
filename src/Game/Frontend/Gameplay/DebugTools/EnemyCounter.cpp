#include "Game/Frontend/Gameplay/DebugTools/EnemyCounter.h"

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"

namespace Game {

std::string EnemyCounter::Format(int remaining) { return fmt::format("Remaining enemies: {}", remaining); }

void EnemyCounter::Construct(IInitializer& initializer, IEnemyTeam& enemyTeam) {
    _initializer = &initializer;
    _enemyTeam = &enemyTeam;
    _initializer->OnPrepareInitialize().Add<&EnemyCounter::Subscribe>(this);
    _enemyTeam->OnInitialize().Add<static_cast<void (EnemyCounter::*)()>(&EnemyCounter::Refresh)>(this);
}

void EnemyCounter::Subscribe() {
    _initializer->OnPrepareInitialize().Remove<&EnemyCounter::Subscribe>(this);
    _initializer->OnDeinitialized().Add<&EnemyCounter::Deinitialize>(this);
    // A second subscription on purpose: refreshing twice costs nothing and keeps the counter right
    // whichever order the team's listeners run in.
    _enemyTeam->OnInitialize().Add<static_cast<void (EnemyCounter::*)()>(&EnemyCounter::Refresh)>(this);
    _enemyTeam->OnKillEnemy().Add<&EnemyCounter::RefreshOnKill>(this);
}

void EnemyCounter::Refresh() {
    if (_text && _enemyTeam && Object().ActiveInHierarchy()) _text->SetText(Format(_enemyTeam->RemainingEnemies()));
}

void EnemyCounter::Refresh(EnemyData&) { Refresh(); }

void EnemyCounter::Deinitialize() {
    // The other subscriptions are on the scene's own objects, which go with it; the hub stays.
    _initializer->OnDeinitialized().Remove<&EnemyCounter::Deinitialize>(this);
}

}  // namespace Game
