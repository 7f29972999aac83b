/*
 * Fills a fresh HudSettings from hud.json and hands it over only if no error was added. Values the
 * file leaves out come from the defaults of that fresh object, not from what the caller's `out`
 * held. Each section has its own reader, which lists the allowed fields and checks ranges as it
 * goes, so several mistakes can be reported in one load.
 */
#include "Game/Backend/Data/LoadHud.h"

#include <optional>
#include <string_view>

#include "Game/Backend/Data/ColourVectorField.h"
#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

// Far more bars or numbers than fit on a phone screen at once: a typo, not a design.
constexpr int MAX_POOL = 500;


// N is deduced from the vector passed in, so the same code serves offsets and sizes of different
// dimensions. `out` is written only when all N numbers are there; otherwise it keeps its earlier
// value.
template <int N>
void Vector(const JsonReader& reader, std::string_view key, glm::vec<N, float>& out) {
    if (!reader.Has(key)) return;
    const std::vector<float> values = reader.FloatList(key);
    // Counts the raw JSON entries because FloatList may return fewer. With N = 3, [1, 2] gets the
    // count message, while [1, "a", 3] has the right count and falls to the next check.
    if (reader.Node()[std::string(key)].is_array() && reader.Node()[std::string(key)].size() != N) {
        reader.FieldError(key, "needs " + std::to_string(N) + " numbers");
        return;
    }
    if (values.size() != N) return;  // a non-number was reported
    for (int i = 0; i < N; ++i) out[i] = values[i];
}

int PoolSize(const JsonReader& reader, int fallback) {
    const int value = reader.Int("poolSize", fallback);
    // The bounds are inclusive: 1 and 500 pass, 0 and 501 are reported.
    if (value < 1 || value > MAX_POOL) reader.FieldError("poolSize", "must be 1 to " + std::to_string(MAX_POOL));
    return value;
}

float PositiveFloat(const JsonReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    // NaN fails this test as well, since it compares false with everything.
    if (!(value > 0.0f)) reader.FieldError(key, "must be above 0");
    return value;
}

void ReadHealthBars(const JsonReader& reader, HudSettings::HealthBars& out) {
    reader.ExpectOnly({"poolSize", "enemyOffset", "playerOffset", "size", "fontSize", "showSeconds", "hideDelay",
                       "hideSeconds"});
    out.poolSize = PoolSize(reader, out.poolSize);
    Vector(reader, "enemyOffset", out.enemyOffset);
    Vector(reader, "playerOffset", out.playerOffset);
    Vector(reader, "size", out.size);
    // Checked only when the file gives a size. Both sides must be positive, so [120, 0] is
    // reported.
    if (reader.Has("size") && (out.size.x <= 0.0f || out.size.y <= 0.0f)) reader.FieldError("size", "must be above 0");
    out.fontSize = PositiveFloat(reader, "fontSize", out.fontSize);
    out.showSeconds = DataFields::NonNegativeFloat(reader, "showSeconds", out.showSeconds);
    out.hideDelay = DataFields::NonNegativeFloat(reader, "hideDelay", out.hideDelay);
    out.hideSeconds = DataFields::NonNegativeFloat(reader, "hideSeconds", out.hideSeconds);
}

void ReadFloatingTexts(const JsonReader& reader, HudSettings::FloatingTexts& out) {
    reader.ExpectOnly({"poolSize", "offset", "displayTime", "fadeTime", "rise", "fontSize"});
    out.poolSize = PoolSize(reader, out.poolSize);
    Vector(reader, "offset", out.offset);
    out.displayTime = DataFields::NonNegativeFloat(reader, "displayTime", out.displayTime);
    // Must be above 0, while displayTime may be 0: a text can start fading at once, but the fade
    // itself needs some length.
    out.fadeTime = PositiveFloat(reader, "fadeTime", out.fadeTime);
    // Takes either sign, since no range is checked.
    out.rise = reader.Float("rise", out.rise);
    out.fontSize = PositiveFloat(reader, "fontSize", out.fontSize);
}

void ReadPalette(const JsonReader& reader, HudSettings::Palette& out) {
    reader.ExpectOnly({"panel", "track", "text", "health", "experience", "accent", "flash"});
    // Each call gets its field by reference and writes the colour in place, so there is no
    // returned value to test; problems show up in the error count.
    DataFields::Colour(reader, "panel", out.panel);
    DataFields::Colour(reader, "track", out.track);
    DataFields::Colour(reader, "text", out.text);
    DataFields::Colour(reader, "health", out.health);
    DataFields::Colour(reader, "experience", out.experience);
    DataFields::Colour(reader, "accent", out.accent);
    DataFields::Colour(reader, "flash", out.flash);
}

}  // namespace

bool LoadHud(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors, HudSettings& out) {
    // Taken before parsing, so that entries left by other loaders do not fail this one.
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "hud.json");
    auto json = JsonReader::ParseFile(dataDir / "hud.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"healthBars", "floatingTexts", "palette", "damageFlashSeconds"});

    HudSettings hud;
    if (auto bars = root.Object("healthBars")) ReadHealthBars(*bars, hud.healthBars);
    if (auto texts = root.Object("floatingTexts")) ReadFloatingTexts(*texts, hud.floatingTexts);
    if (auto palette = root.Object("palette")) ReadPalette(*palette, hud.palette);
    hud.damageFlashSeconds = PositiveFloat(root, "damageFlashSeconds", hud.damageFlashSeconds);
    // Leaving here drops the local object, and the caller keeps its previous settings in full.
    if (errors.Count() != before) return false;
    out = hud;
    return true;
}

}  // namespace Game
