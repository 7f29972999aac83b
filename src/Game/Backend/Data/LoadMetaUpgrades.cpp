/*
 * Reads the list in meta_upgrades.json and splits each entry in two: the numbers go to the
 * UpgradeMetaStatisticsConfig, the name and sprite to a list of descriptors. A map of the types
 * met so far catches duplicates during the pass and missing types after it.
 */
#include "Game/Backend/Data/LoadMetaUpgrades.h"

#include <map>

#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game {

namespace {

// Text for the error message about an unknown type. It has to be kept in step with ALL_TYPES
// below, which drives the check for missing types.
constexpr std::string_view TYPES = "Attack, MaxHealth, GoldPercentageIncome";
constexpr EMetaStatisticType ALL_TYPES[] = {EMetaStatisticType::Attack, EMetaStatisticType::MaxHealth,
                                            EMetaStatisticType::GoldPercentageIncome};

}  // namespace

bool LoadMetaUpgrades(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                      UpgradeMetaStatisticsConfig& config,
                      std::vector<MetaStatisticDescriptor>& descriptors) {
    const std::string label = DataFields::Label(labelDir, "meta_upgrades.json");
    auto json = JsonReader::ParseFile(dataDir / "meta_upgrades.json", label, errors);
    return json && ReadMetaUpgrades(JsonReader(*json, label, "", errors), config, descriptors);
}

// `descriptors` is appended to, not cleared, and both outputs are written even when there are
// errors, so after a false result the caller must not use them.
bool ReadMetaUpgrades(const JsonReader& root, UpgradeMetaStatisticsConfig& config,
                      std::vector<MetaStatisticDescriptor>& descriptors) {
    DataErrors& errors = root.Errors();
    const int before = errors.Count();
    root.ExpectOnly({"upgrades"});

    std::vector<MetaStatistic> values;
    // Maps each type to the path of its first entry, which the duplicate message quotes.
    std::map<EMetaStatisticType, std::string> seen;
    root.ForEach("upgrades", [&](const JsonReader& entry, int) {
        if (!entry.IsObject()) return entry.Error("must be an object");
        entry.ExpectOnly({"statisticType", "defaultValue", "upgradeValue", "basePrice", "priceMultiplier", "maxLevel",
                          "name", "sprite"});
        auto type = DataFields::Enum(entry, "statisticType", &ParseMetaStatisticType, TYPES);
        const int defaultValue = entry.Int("defaultValue", DataFields::AMOUNT);
        const int upgradeValue = entry.Int("upgradeValue", DataFields::AMOUNT);
        const int basePrice = entry.Int("basePrice", DataFields::AMOUNT);
        const float priceMultiplier =
            entry.Float("priceMultiplier", FloatRange{0.0f, static_cast<float>(DataFields::MAX_AMOUNT)});
        const int maxLevel = entry.Int("maxLevel", MetaStatistic::DEFAULT_MAX_LEVEL, DataFields::COUNT);
        const std::string name = entry.String("name");
        const std::string sprite = entry.String("sprite");
        // Placed after the other fields are read, so that an entry with a bad type still has its
        // remaining mistakes reported.
        if (!type) return;
        auto [it, added] = seen.emplace(*type, entry.Path());
        if (!added) {
            entry.Error("duplicate meta upgrade " + DataText::Quote(ToString(*type)) + " (first at " +
                        it->second + ")");
            return;
        }
        // Both lists grow together, so they have the same order and one item per type; of two
        // "Attack" entries the first is kept.
        values.emplace_back(*type, defaultValue, upgradeValue, basePrice, priceMultiplier, maxLevel);
        descriptors.emplace_back(*type, name, sprite);
    });
    // Skipped when there is no list, as each type would then be reported missing on top of the
    // real mistake. An empty list does get here and gives one error for each type.
    if (root.Has("upgrades") && root.Node()["upgrades"].is_array()) {
        for (auto type : ALL_TYPES)
            if (!seen.count(type))
                root.FieldError("upgrades",
                                "no configuration for meta upgrade " + DataText::Quote(ToString(type)));
    }
    // Hands over the values in one go, once the pass is finished.
    config.SetUpgradeValues(std::move(values));
    return errors.Count() == before;
}

}  // namespace Game
