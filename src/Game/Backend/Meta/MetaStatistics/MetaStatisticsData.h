#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"
#include "Game/Backend/Meta/MetaStatistics/EMetaStatisticType.h"

namespace Game {

class ISaveStore;

// The current value of each permanent upgrade: its default plus one step per purchased level.
// Purchased levels persist in the key-value store under "MetaStatistic<Name>_UpgradeLevel".
class MetaStatisticsData {
public:
    // Both must outlive the data.
    MetaStatisticsData(const UpgradeMetaStatisticsConfig& config, ISaveStore& store) : _config(&config), _store(&store) {}

    float Attack() const { return Value(EMetaStatisticType::Attack); }
    float MaxHealth() const { return Value(EMetaStatisticType::MaxHealth); }
    float GoldPercentageIncome() const { return Value(EMetaStatisticType::GoldPercentageIncome); }
    // The loaded types, in the order they were loaded.
    std::vector<EMetaStatisticType> FindMetaStatistics() const;

    void LoadStatistic(EMetaStatisticType type);
    // Adds one level. The caller checks the maximum level and takes the gold.
    void UpgradeStatistic(EMetaStatisticType type);
    void Save(EMetaStatisticType type, int upgradeLevel);
    int GetUpgradeLevel(EMetaStatisticType type) const;

    static std::string UpgradeLevelKey(EMetaStatisticType type);

private:
    // Reading a type that was never loaded is a set-up fault: logged, reads 0.
    float Value(EMetaStatisticType type) const;
    void Add(EMetaStatisticType type, int value);

    std::vector<std::pair<EMetaStatisticType, int>> _statistics;  // insertion order matters
    const UpgradeMetaStatisticsConfig* _config;
    ISaveStore* _store;
};

}  // namespace Game
