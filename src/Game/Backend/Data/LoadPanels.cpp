/*
 * Loads the settings of the win and lose panels and the start prompt from panels.json. LoadPanels
 * gives each section that is present to its Read function, and the small helpers Pair, ReadBox and
 * Text check single values and leave the target alone when a key is absent or wrong. The work is
 * done on a local PanelSettings that starts with its defaults, and it is passed on only if the
 * load adds nothing to the shared DataErrors.
 */
#include "Game/Backend/Data/LoadPanels.h"

#include <string_view>
#include <utility>

#include "Game/Backend/Data/ColourVectorField.h"
#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

// Beyond these a value is a typo: the reference screen is 1080 x 1920.
constexpr FloatRange SIZE{0.0f, 4000.0f, true};
// Signed, because a box may sit on either side of its origin.
constexpr FloatRange OFFSET{-4000.0f, 4000.0f};
constexpr FloatRange FONT{0.0f, 400.0f, true};
constexpr FloatRange SCALE{0.0f, 2.0f, true};
constexpr FloatRange SECONDS{0.0f, 60.0f, true};
// A player waits for the lose panel; more than this reads as a frozen game.
constexpr FloatRange DELAY{0.0f, 10.0f};
// Zero rays is a valid setting, so drawing code must allow for it.
constexpr IntRange RAYS{0, 24};
// A text longer than this cannot fit a button or a title.
constexpr std::size_t MAX_TEXT = 40;

// Reads a list of exactly two numbers into a vector: [640, 300] gives {640, 300}, while [640] is
// reported and leaves `out` unchanged.
void Pair(const JsonReader& reader, std::string_view key, FloatRange range, Engine::Vector2& out) {
    if (!reader.Has(key)) return;
    const std::vector<float> values = reader.FloatList(key, range);
    // The length is taken from the raw JSON, not from `values`, so the message is about what the
    // file contains. A value that is not a list gets no length message.
    if (reader.Node()[std::string(key)].is_array() && reader.Node()[std::string(key)].size() != 2) {
        reader.FieldError(key, "needs 2 numbers");
        return;
    }
    // Repeats the size test on the numbers actually read, which keeps the two index accesses
    // within bounds.
    if (values.size() == 2) out = {values[0], values[1]};
}

// The box and each of its keys are optional: {"fontSize": 48} changes the font and keeps the size
// and position already in `out`.
void ReadBox(const JsonReader& parent, std::string_view key, PanelSettings::Box& out) {
    auto reader = parent.OptionalObject(key);
    if (!reader) return;
    reader->ExpectOnly({"size", "position", "fontSize"});
    Pair(*reader, "size", SIZE, out.size);
    Pair(*reader, "position", OFFSET, out.position);
    out.fontSize = reader->Float("fontSize", out.fontSize, FONT);
}

// One palette serves both panels and the prompt. A new colour has to be added to the key list as
// well as to the calls.
void ReadPalette(const JsonReader& reader, PanelSettings::Palette& out) {
    reader.ExpectOnly({"dim", "panel", "text", "dimText", "accent", "accentText", "button", "win", "lose", "glow",
                       "prompt"});
    DataFields::Colour(reader, "dim", out.dim);
    DataFields::Colour(reader, "panel", out.panel);
    DataFields::Colour(reader, "text", out.text);
    DataFields::Colour(reader, "dimText", out.dimText);
    DataFields::Colour(reader, "accent", out.accent);
    DataFields::Colour(reader, "accentText", out.accentText);
    DataFields::Colour(reader, "button", out.button);
    DataFields::Colour(reader, "win", out.win);
    DataFields::Colour(reader, "lose", out.lose);
    DataFields::Colour(reader, "glow", out.glow);
    DataFields::Colour(reader, "prompt", out.prompt);
}

// The win and lose panels share boxes such as "title", but each has a menu button box of its own,
// winMenu and loseMenu. ReadTexts reads a single "menu" text.
void ReadLayout(const JsonReader& reader, PanelSettings::Layout& out) {
    reader.ExpectOnly({"cornerRadius", "winPanel", "losePanel", "title", "glowSize", "level", "gold", "perksCaption",
                       "perks", "perkGap", "nextLevel", "winMenu", "retry", "revive", "loseMenu",
                       "prompt"});
    out.cornerRadius = reader.Float("cornerRadius", out.cornerRadius, {0.0f, 1000.0f});
    ReadBox(reader, "winPanel", out.winPanel);
    ReadBox(reader, "losePanel", out.losePanel);
    ReadBox(reader, "title", out.title);
    out.glowSize = reader.Float("glowSize", out.glowSize, SIZE);
    ReadBox(reader, "level", out.level);
    ReadBox(reader, "gold", out.gold);
    ReadBox(reader, "perksCaption", out.perksCaption);
    ReadBox(reader, "perks", out.perks);
    out.perkGap = reader.Float("perkGap", out.perkGap, {0.0f, 1000.0f});
    ReadBox(reader, "nextLevel", out.nextLevel);
    ReadBox(reader, "winMenu", out.winMenu);
    ReadBox(reader, "retry", out.retry);
    ReadBox(reader, "revive", out.revive);
    ReadBox(reader, "loseMenu", out.loseMenu);
    ReadBox(reader, "prompt", out.prompt);
}

// Stores a text only after it has passed the checks, so `out` holds either its default or a valid
// value.
void Text(const JsonReader& reader, std::string_view key, std::string& out) {
    if (!reader.Has(key)) return;
    std::string value = reader.String(key);
    // A value of another type stops here, so that it does not also get the message about its
    // length.
    if (!reader.Node()[std::string(key)].is_string()) return;
    // Both ends are inclusive: a size of 1 or 40 is accepted, 0 or 41 is reported.
    if (value.empty() || value.size() > MAX_TEXT) {
        reader.FieldError(key, "needs 1 to " + std::to_string(MAX_TEXT) + " characters");
        return;
    }
    out = std::move(value);
}

// Each label goes through Text, so the length limit holds for titles and buttons alike.
void ReadTexts(const JsonReader& reader, PanelSettings::Texts& out) {
    reader.ExpectOnly({"winTitle", "loseTitle", "unlocked", "nextLevel", "retry", "revive", "menu", "tapToPlay"});
    Text(reader, "winTitle", out.winTitle);
    Text(reader, "loseTitle", out.loseTitle);
    Text(reader, "unlocked", out.unlocked);
    Text(reader, "nextLevel", out.nextLevel);
    Text(reader, "retry", out.retry);
    Text(reader, "revive", out.revive);
    Text(reader, "menu", out.menu);
    Text(reader, "tapToPlay", out.tapToPlay);
}

// Combines the glow, the delay before the lose panel and the pop-in; only the delay uses the
// tighter limit of 10 seconds.
void ReadTiming(const JsonReader& reader, PanelSettings::Timing& out) {
    reader.ExpectOnly({"glowTurnSeconds", "glowRays", "loseScreenDelay", "popInSeconds", "popInStartScale",
                       "popInPeakScale"});
    out.glowTurnSeconds = reader.Float("glowTurnSeconds", out.glowTurnSeconds, SECONDS);
    out.glowRays = reader.Int("glowRays", out.glowRays, RAYS);
    out.loseScreenDelay = reader.Float("loseScreenDelay", out.loseScreenDelay, DELAY);
    DataFields::PopIn(reader, out.popInSeconds, out.popInStartScale, out.popInPeakScale);
}

}  // namespace

bool LoadPanels(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                PanelSettings& out) {
    // Remembered so that mistakes from files loaded before this one do not count against it.
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "panels.json");
    auto json = JsonReader::ParseFile(dataDir / "panels.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"palette", "layout", "texts", "timing"});

    PanelSettings panels;
    // A section left out of the file is skipped and keeps its defaults.
    if (auto palette = root.OptionalObject("palette")) ReadPalette(*palette, panels.palette);
    if (auto layout = root.OptionalObject("layout")) ReadLayout(*layout, panels.layout);
    if (auto texts = root.OptionalObject("texts")) ReadTexts(*texts, panels.texts);
    if (auto timing = root.OptionalObject("timing")) ReadTiming(*timing, panels.timing);
    // One check after the four sections, so their mistakes are reported together; on failure `out`
    // is still as the caller passed it.
    if (errors.Count() != before) return false;
    out = std::move(panels);
    return true;
}

}  // namespace Game
