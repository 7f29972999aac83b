#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Meta/Config/MetaStatisticDescriptor.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"

namespace Game {

// meta_upgrades.json: the permanent upgrades, their prices and how the upgrade screens show them.
// Every upgrade type must be configured exactly once.
bool LoadMetaUpgrades(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                      UpgradeMetaStatisticsConfig& config, std::vector<MetaStatisticDescriptor>& descriptors);
// The same for the file already parsed; `root` is its top level.
bool ReadMetaUpgrades(const JsonReader& root, UpgradeMetaStatisticsConfig& config,
                      std::vector<MetaStatisticDescriptor>& descriptors);

}  // namespace Game
