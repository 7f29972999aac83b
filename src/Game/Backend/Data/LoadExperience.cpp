#include "Game/Backend/Data/LoadExperience.h"

#include "Game/Backend/Data/DataFields.h"

namespace Game {

bool LoadExperience(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    ExperienceConfig& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "experience.json");
    auto json = JsonReader::ParseFile(dataDir / "experience.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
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
    std::vector<int> thresholds;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "experiences[" + std::to_string(i) + "]";
        if (!list[i].is_number_integer()) {
            root.FieldError(at, "must be an integer");
            continue;
        }
        const int value = list[i].get<int>();
        // A negative threshold would level up on any pickup and report a negative remainder.
        if (value < 0) root.FieldError(at, "must be 0 or more");
        thresholds.push_back(value);
    }
    if (errors.Count() != before) return false;
    out = ExperienceConfig(std::move(thresholds));
    return true;
}

}  // namespace Game
