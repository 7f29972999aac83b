/*
 * Deals the current level's placements out to the lanes on the first frame, then starts the lanes.
 * OnFirstFrame looks the level up and AddContent gives each placement to the lane it names.
 * Activation comes last, so that each lane starts with its full list.
 */
#include "Game/Frontend/Gameplay/Enemies/EnemySpawner.h"

#include <set>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Backend/Gameplay/Configs/Levels/ILevelDescriptorView.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Frontend/Gameplay/Enemies/EnemyTreadmillController.h"

namespace Game {

void EnemySpawner::OnFirstFrame() {
    // Without a catalogue the lanes get no placements and are not activated.
    if (!_biomeDatabase) return;
    const int biome = _biomeProvider->CurrentBiomeIndex();
    const int level = _biomeProvider->GetCurrentBiomeLevel(biome);
    AddContent(_biomeDatabase->GetLevelDescriptor(biome, level));
    for (EnemyTreadmillController* lane : _spawnPoints) lane->Activate();
}

void EnemySpawner::AddContent(const ILevelDescriptorView& levelDescriptorView) {
    std::set<int> reported;
    for (const auto& placement : levelDescriptorView.CopyPlacements()) {
        const int lane = placement->ThreadmillIndex();
        // With 3 lanes, indices 0 to 2 pass, while -1 and 3 are skipped.
        if (lane < 0 || lane >= static_cast<int>(_spawnPoints.size())) {
            // Skipped without a model; one line per missing lane, however many placements it has.
            if (reported.insert(lane).second)
                Engine::Log::Error("[Enemies] No spawn point for lane {}; its placements are skipped", lane);
            continue;
        }
        _spawnPoints[static_cast<size_t>(lane)]->AddPlacement(placement);
    }
}

}  // namespace Game
