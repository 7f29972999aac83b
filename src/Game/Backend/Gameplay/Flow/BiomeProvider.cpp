/*
 * Tracks the player's progress as three stored numbers: the biome, the level inside it and an
 * overall counter that carries on across biomes. CompleteLevel advances them after a win, while
 * OverrideData sets them directly and flushes the store.
 */
#include "Game/Backend/Gameplay/Flow/BiomeProvider.h"

#include "Engine/Core/Log.h"
#include "Game/Backend/ISaveStore.h"

namespace Game {

int BiomeProvider::CurrentBiomeIndex() const {
    // Clamped on read: winning the last biome stores one past it, and the player stays there.
    const int stored = _saveStore->GetInt(CURRENT_BIOME_KEY, 0);
    const int last = _biomeDatabase->BiomeCount() - 1;
    if (stored < 0) return 0;
    // With 3 biomes last is 2, so a stored 3 reads as 2.
    return stored >= last ? last : stored;
}

int BiomeProvider::GetCurrentBiomeLevel(int biomeIndex) const {
    const int current = CurrentBiomeIndex();
    if (biomeIndex < current) return PASSED_BIOME_LEVEL;
    if (biomeIndex == current) return CurrentBiomeLevel();
    return -1;
}

int BiomeProvider::CurrentLevel() const { return _saveStore->GetInt(CURRENT_LEVEL_KEY, 0); }

std::string BiomeProvider::CurrentBiomeName() const { return _biomeDatabase->GetBiomeName(CurrentBiomeIndex()); }

// Nothing calls this. For the current biome it compares against the overall counter, as the
// progression has always done; the stored biome level would be the stricter reading.
bool BiomeProvider::IsBiomeLevelUnlocked(int biomeIndex, int level) const {
    const int current = CurrentBiomeIndex();
    if (biomeIndex < current) return true;
    if (biomeIndex > current) return false;
    return level <= CurrentLevel();
}

void BiomeProvider::CompleteLevel() {
    // Both values are read before any write, because UnlockBiome changes the index they are
    // derived from.
    const int biome = CurrentBiomeIndex();
    const int level = GetCurrentBiomeLevel(biome);
    if (_biomeDatabase->IsLastLevel(biome, level)) {
        // May store one past the last biome. With 3 biomes, winning the last stores biome 3 and
        // level 0, which reads back as biome 2, level 0, so that biome starts over.
        UnlockBiome(biome + 1);
        UnlockLevel(biome + 1, 0);
    } else {
        UnlockLevel(biome, level + 1);
    }
    // Goes up in both branches, so the counter keeps growing even while the last biome is
    // replayed.
    SetCurrentLevel(CurrentLevel() + 1);
}

int BiomeProvider::AmountOfEnemiesOnCurrentLevel() const {
    return _biomeDatabase->AmountEnemiesOnLevel(CurrentBiomeIndex(), CurrentBiomeLevel());
}

void BiomeProvider::OverrideData(int currentBiomeIndex, int currentLevel) {
    SetCurrentBiomeIndex(currentBiomeIndex);
    SetCurrentBiomeLevel(currentLevel);
    // Biome 2 with level 1 gives 2 * 3 + 1 = 7. The level is read back from the store, so it has
    // to be written first.
    SetCurrentLevel(currentBiomeIndex * OVERRIDE_LEVELS_PER_BIOME + CurrentBiomeLevel());
    _saveStore->Flush();
}

void BiomeProvider::SetCurrentBiomeIndex(int value) { _saveStore->SetInt(CURRENT_BIOME_KEY, value); }
int BiomeProvider::CurrentBiomeLevel() const { return _saveStore->GetInt(CURRENT_BIOME_LEVEL_KEY, 0); }
void BiomeProvider::SetCurrentBiomeLevel(int value) { _saveStore->SetInt(CURRENT_BIOME_LEVEL_KEY, value); }
void BiomeProvider::SetCurrentLevel(int value) { _saveStore->SetInt(CURRENT_LEVEL_KEY, value); }

void BiomeProvider::UnlockBiome(int biomeIndex) {
    SetCurrentBiomeIndex(biomeIndex);
    Engine::Log::Info("[Biome] Unlock biome: {}", biomeIndex);
}

void BiomeProvider::UnlockLevel(int biomeIndex, int level) {
    SetCurrentBiomeLevel(level);
    Engine::Log::Info("[Biome] Unlock level : {} - {}", biomeIndex, level);
}

}  // namespace Game
