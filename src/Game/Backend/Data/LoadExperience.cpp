/*
 * Reads the list of level thresholds and replaces the caller's config only when the whole list is
 * valid. LoadExperience parses the file and hands its top level to ReadExperience, which does the
 * checking and can also be called on JSON that is already parsed.
 */
#include "Game/Backend/Data/LoadExperience.h"

#include "Game/Backend/Data/DataFields.h"

namespace Game {

bool LoadExperience(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    ExperienceConfig& out) {
    const std::string label = DataFields::Label(labelDir, "experience.json");
    auto json = JsonReader::ParseFile(dataDir / "experience.json", label, errors);
    // The `&&` guards the dereference: after a failed parse no reader is built and `out` is
    // untouched.
    return json && ReadExperience(JsonReader(*json, label, "", errors), out);
}

bool ReadExperience(const JsonReader& root, ExperienceConfig& out) {
    DataErrors& errors = root.Errors();
    const int before = errors.Count();
    root.ExpectOnly({"experiences"});
    if (!root.Has("experiences")) {
        root.Int("experiences");  // reports the missing field
        return false;
    }
    const auto& list = root.Node()["experiences"];
    if (!list.is_array()) {
        root.FieldError("experiences", "must be a list of integers");
        return false;
    }
    if (list.empty()) root.FieldError("experiences", "needs at least one threshold");
    // Returns before the loop, so an oversized list costs one message and not one for each entry.
    if (list.size() > static_cast<size_t>(DataFields::MAX_COUNT)) {
        root.FieldError("experiences", "has " + std::to_string(list.size()) + " thresholds, at most " +
                                           std::to_string(DataFields::MAX_COUNT) + " are allowed");
        return false;
    }
    std::vector<int> thresholds;
    // Bad entries are skipped so that later ones are still checked. For [10, "x", 30] `thresholds`
    // ends up as {10, 30}, with 30 at the wrong level, but the error count stops that shortened
    // list from reaching `out`.
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "experiences[" + std::to_string(i) + "]";
        if (!list[i].is_number_integer()) {
            root.FieldError(at, "must be an integer");
            continue;
        }
        // A negative threshold would level up on any pickup and report a negative remainder.
        thresholds.push_back(root.CheckedInt(list[i], at, DataFields::AMOUNT));
    }
    if (errors.Count() != before) return false;
    out = ExperienceConfig(std::move(thresholds));
    return true;
}

}  // namespace Game
