/*
 * Keeps running totals in memory while the store holds only the purchased level counts. Loading
 * rebuilds a total from the configuration and the stored level; upgrading changes both sides
 * together. Retuned defaults or steps therefore apply to existing saves at the next load.
 */
#include "Game/Backend/Meta/MetaStatistics/MetaStatisticsData.h"

#include "Engine/Core/Log.h"
#include "Game/Backend/ISaveStore.h"

namespace Game {

std::string MetaStatisticsData::UpgradeLevelKey(EMetaStatisticType type) {
    return "MetaStatistic" + std::string(ToString(type)) + "_UpgradeLevel";
}

std::vector<EMetaStatisticType> MetaStatisticsData::FindMetaStatistics() const {
    std::vector<EMetaStatisticType> types;
    types.reserve(_statistics.size());
    for (const auto& [type, value] : _statistics) types.push_back(type);
    return types;
}

void MetaStatisticsData::LoadStatistic(EMetaStatisticType type) {
    const auto* entry = _config->FindMetaStatistic(type);
    if (!entry) return;  // already logged by the configuration
    Add(type, entry->DefaultValue());
    const int levels = GetUpgradeLevel(type);
    // With default 10, step 5 and 3 stored levels the total is 10 + 5 + 5 + 5 = 25. Load each type
    // once, since a second load would add another 25.
    for (int i = 0; i < levels; ++i) Add(type, entry->UpgradeValue());
}

void MetaStatisticsData::UpgradeStatistic(EMetaStatisticType type) {
    const auto* entry = _config->FindMetaStatistic(type);
    if (!entry) return;
    // The type must be loaded first: otherwise Add starts a new total from this step alone,
    // without the default.
    Add(type, entry->UpgradeValue());
    Save(type, GetUpgradeLevel(type) + 1);
}

void MetaStatisticsData::Save(EMetaStatisticType type, int upgradeLevel) {
    _store->SetInt(UpgradeLevelKey(type), upgradeLevel);
    _store->Flush();
}

int MetaStatisticsData::GetUpgradeLevel(EMetaStatisticType type) const {
    return _store->GetInt(UpgradeLevelKey(type), 0);
}

float MetaStatisticsData::Value(EMetaStatisticType type) const {
    for (const auto& [t, value] : _statistics)
        if (t == type) return static_cast<float>(value);
    Engine::Log::Error("[MetaStatistics] Meta statistic {} read before it was loaded", ToString(type));
    return 0.0f;
}

void MetaStatisticsData::Add(EMetaStatisticType type, int value) {
    for (auto& [t, stored] : _statistics) {
        if (t == type) {
            stored += value;
            return;
        }
    }
    // The first value for a type creates its entry, which fixes its place in FindMetaStatistics.
    _statistics.emplace_back(type, value);
}

}  // namespace Game
