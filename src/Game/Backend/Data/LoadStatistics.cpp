/*
 * Fills the statistic database in two stages: the first parses the JSON file, the second walks the
 * parsed tree, so already parsed data can enter at the second. Problems gather in the shared error
 * collector instead of stopping the walk.
 */
#include "Game/Backend/Data/LoadStatistics.h"

#include "Game/Backend/Data/DataFields.h"

namespace Game {

bool LoadStatistics(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    StatisticDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "statistics.json");
    auto json = JsonReader::ParseFile(dataDir / "statistics.json", label, errors);
    return json && ReadStatistics(JsonReader(*json, label, "", errors), out);
}

bool ReadStatistics(const JsonReader& root, StatisticDatabase& out) {
    DataErrors& errors = root.Errors();
    // The collector may already hold errors from elsewhere, so success means that the count did
    // not grow here.
    const int before = errors.Count();
    root.ExpectOnly({"statistics"});
    DataFields::IdRegistry ids("statistic");
    root.ForEach("statistics", [&](const JsonReader& entry, int) {
        entry.ExpectOnly({"id", "statistic"});
        const std::string id = entry.String("id");
        auto statistic = DataFields::Enum(entry, "statistic", &ParseStatistic,
                                                "MaxHealth, ShootRate, BulletSpeed, MovementSpeed, MagnetRange");
        // Register runs first, so an id is recorded and checked for duplicates even when its
        // statistic is invalid.
        if (!ids.Register(entry, id) || !statistic) return;
        out.Add(std::make_unique<StatisticDescriptor>(id, *statistic));
    });
    return errors.Count() == before;
}

}  // namespace Game
