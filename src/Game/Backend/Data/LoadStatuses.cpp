/*
 * Fills the status database in two stages, parsing the file and then walking its entries, with the
 * second stage open to already parsed data. Each entry is checked field by field and errors are
 * collected, so one run can report several problems.
 */
#include "Game/Backend/Data/LoadStatuses.h"

#include "Game/Backend/Data/DataFields.h"

namespace Game {

bool LoadStatuses(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                  StatusDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "statuses.json");
    auto json = JsonReader::ParseFile(dataDir / "statuses.json", label, errors);
    return json && ReadStatuses(JsonReader(*json, label, "", errors), out);
}

bool ReadStatuses(const JsonReader& root, StatusDatabase& out) {
    DataErrors& errors = root.Errors();
    const int before = errors.Count();
    root.ExpectOnly({"statuses"});
    DataFields::IdRegistry ids("status");
    root.ForEach("statuses", [&](const JsonReader& entry, int) {
        entry.ExpectOnly({"id", "type", "sound", "duration"});
        const std::string id = entry.String("id");
        auto type = DataFields::Enum(entry, "type", &ParseStatusType, "Frozen, Shield");
        const SoundType sound = DataFields::Enum(entry, "sound", &ParseSoundType, "the sound kinds (None, EnemyFreeze, ...)",
                                                       SoundType::None);
        // A duration that already raised an error is not also reported as being too small.
        const int durationBefore = errors.Count();
        const float duration = entry.Float("duration");
        if (errors.Count() == durationBefore && duration <= 0.0f)
            entry.FieldError("duration", "must be above 0 seconds");
        // A bad duration does not keep the entry out of the database; the grown error count still
        // makes the result false.
        if (!ids.Register(entry, id) || !type) return;
        out.Add(std::make_unique<StatusDescriptor>(id, *type, sound, duration));
    });
    return errors.Count() == before;
}

}  // namespace Game
