/*
 * Builds the pickup settings from exp.json in a local object and copies it to the caller only when
 * no error was added along the way. The readers here take no fallbacks, so the values come from
 * the file and not from what `out` held before. Checking goes on after a mistake, which lets one
 * load report several of them.
 */
#include "Game/Backend/Data/LoadExp.h"

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

float Positive(const JsonReader& reader, std::string_view key) {
    const float value = reader.Float(key);
    // The Has test keeps an absent key from also being told that it must be above 0.
    if (reader.Has(key) && value <= 0.0f) reader.FieldError(key, "must be above 0");
    return value;
}

float NotNegative(const JsonReader& reader, std::string_view key) {
    const float value = reader.Float(key);
    if (value < 0.0f) reader.FieldError(key, "must be 0 or more");
    return value;
}

Engine::Color Colour(const JsonReader& reader, std::string_view key) {
    std::string text;
    if (!DataFields::StringField(reader, key, text)) return Engine::Color::White();
    auto color = Engine::Color::FromHex(text);
    if (!color) {
        // White is only a placeholder after this error: the grown count makes LoadExp return
        // before it copies anything to `out`.
        reader.FieldError(key, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        return Engine::Color::White();
    }
    return *color;
}

}  // namespace

bool LoadExp(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors, ExpSettings& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "exp.json");
    auto json = JsonReader::ParseFile(dataDir / "exp.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"poolAmount", "flySpeed", "moveDirection", "moveMultiplier", "spawnJitter", "triggerRadius", "look"});

    ExpSettings exp;
    exp.poolAmount = root.Int("poolAmount");
    // Without pickups no kill would ever give experience.
    if (root.Has("poolAmount") && exp.poolAmount < 1) root.FieldError("poolAmount", "must be 1 or more");
    exp.flySpeed = Positive(root, "flySpeed");
    const std::vector<float> d = root.FloatList("moveDirection");
    if (root.Has("moveDirection")) {
        // The length is checked before indexing, so [0, 1] is reported and moveDirection keeps its
        // initial value. The vector's length is not checked or normalised here.
        if (d.size() == 3)
            exp.moveDirection = {d[0], d[1], d[2]};
        else
            root.FieldError("moveDirection", "must be three numbers [x, y, z]");
    }
    exp.moveMultiplier = NotNegative(root, "moveMultiplier");
    exp.spawnJitter = NotNegative(root, "spawnJitter");
    exp.triggerRadius = Positive(root, "triggerRadius");
    if (auto look = root.Object("look")) {
        look->ExpectOnly({"size", "hoverHeight", "spinSpeed", "color", "glow"});
        exp.size = Positive(*look, "size");
        exp.hoverHeight = NotNegative(*look, "hoverHeight");
        // Has no sign check, so zero and negative speeds are accepted.
        exp.spinSpeed = look->Float("spinSpeed");
        exp.color = Colour(*look, "color");
        exp.glow = Colour(*look, "glow");
    }
    // All or nothing: one bad field leaves the caller's settings exactly as they were.
    if (errors.Count() != before) return false;
    out = exp;
    return true;
}

}  // namespace Game
