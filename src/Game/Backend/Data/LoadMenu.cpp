/*
 * Fills a MenuSettings from menu.json. LoadMenu opens the file, gives each section that is present
 * to its Read function and has the icons read from the top level. The functions write into a local
 * MenuSettings whose initial values serve as defaults, and report mistakes to the shared
 * DataErrors without stopping. That local copy replaces the caller's settings only when the load
 * has added no error.
 */
#include "Game/Backend/Data/LoadMenu.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Game/Backend/Data/ColourVectorField.h"
#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/IconShapesField.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

using DataFields::Pair;

// Beyond these a value is a typo: the reference screen is 1080 x 1920.
constexpr FloatRange SIZE{0.0f, 4000.0f, true};
// Reaches below zero because positions and the "...Y" values can lie on either side of their
// origin.
constexpr FloatRange OFFSET{-4000.0f, 4000.0f};
constexpr FloatRange FONT{0.0f, 400.0f, true};
// For hoverScale and pressScale; the pop-in scales are left to DataFields::PopIn.
constexpr FloatRange SCALE{0.0f, 2.0f, true};
// Used for glowTurnSeconds. feedbackSeconds has the same two limits but not the third argument,
// which is why its range is written out where it is read.
constexpr FloatRange SECONDS{0.0f, 60.0f, true};
// Zero is within the range, so code that draws the glow has to cope with no rays.
constexpr IntRange RAYS{0, 24};


// Used for the headings, buttons, card and window alike. Without the key `out` is not touched,
// which is how a box keeps its default place and size.
void ReadBox(const JsonReader& parent, std::string_view key, MenuSettings::Box& out) {
    auto reader = parent.OptionalObject(key);
    if (!reader) return;
    reader->ExpectOnly({"size", "position", "fontSize"});
    Pair(*reader, "size", SIZE, out.size);
    Pair(*reader, "position", OFFSET, out.position);
    // The current value doubles as the fallback, so a box may set its size or position and leave
    // the font alone.
    out.fontSize = reader->Float("fontSize", out.fontSize, FONT);
}

// Each colour appears twice, in the list of allowed keys and in a call that reads it; the two have
// to be changed together.
void ReadPalette(const JsonReader& reader, MenuSettings::Palette& out) {
    reader.ExpectOnly({"backdrop", "panel", "card", "track", "text", "dimText", "accent", "accentText", "completed",
                       "current", "locked", "priceAffordable", "priceUnaffordable", "priceMaxed", "priceMaxedText", "bonus", "dim", "glow"});
    DataFields::Colour(reader, "backdrop", out.backdrop);
    DataFields::Colour(reader, "panel", out.panel);
    DataFields::Colour(reader, "card", out.card);
    DataFields::Colour(reader, "track", out.track);
    DataFields::Colour(reader, "text", out.text);
    DataFields::Colour(reader, "dimText", out.dimText);
    DataFields::Colour(reader, "accent", out.accent);
    DataFields::Colour(reader, "accentText", out.accentText);
    DataFields::Colour(reader, "completed", out.completed);
    DataFields::Colour(reader, "current", out.current);
    DataFields::Colour(reader, "locked", out.locked);
    DataFields::Colour(reader, "priceAffordable", out.priceAffordable);
    DataFields::Colour(reader, "priceUnaffordable", out.priceUnaffordable);
    DataFields::Colour(reader, "priceMaxed", out.priceMaxed);
    DataFields::Colour(reader, "priceMaxedText", out.priceMaxedText);
    DataFields::Colour(reader, "bonus", out.bonus);
    DataFields::Colour(reader, "dim", out.dim);
    DataFields::Colour(reader, "glow", out.glow);
}

// Plain numbers, pairs and boxes are mixed in one flat section, so the key list is the one place
// that shows what the section may contain. A key added to a read must be added there as well.
void ReadLayout(const JsonReader& reader, MenuSettings::Layout& out) {
    reader.ExpectOnly({"margin", "cornerRadius", "topBarHeight", "topBarFont", "switchSize", "title", "card", "iconSize",
                       "iconY", "nameY", "markerSize", "markerGap", "markersY", "levelsY", "levelsFont", "previous",
                       "next", "start", "endless", "upgrades", "window", "widgetHeight", "widgetGap", "widgetIconSize",
                       "widgetFont", "buyButton", "close"});
    // Spacings and the corner radius use this range of 0 to 1000, repeated in place, while extents
    // use SIZE with its ceiling of 4000.
    out.margin = reader.Float("margin", out.margin, {0.0f, 1000.0f});
    out.cornerRadius = reader.Float("cornerRadius", out.cornerRadius, {0.0f, 1000.0f});
    out.topBarHeight = reader.Float("topBarHeight", out.topBarHeight, SIZE);
    out.topBarFont = reader.Float("topBarFont", out.topBarFont, FONT);
    Pair(reader, "switchSize", SIZE, out.switchSize);
    ReadBox(reader, "title", out.title);
    ReadBox(reader, "card", out.card);
    out.iconSize = reader.Float("iconSize", out.iconSize, SIZE);
    // iconY, nameY, markersY and levelsY are positions and take OFFSET, so -250 is a valid value
    // for them.
    out.iconY = reader.Float("iconY", out.iconY, OFFSET);
    out.nameY = reader.Float("nameY", out.nameY, OFFSET);
    out.markerSize = reader.Float("markerSize", out.markerSize, SIZE);
    out.markerGap = reader.Float("markerGap", out.markerGap, {0.0f, 1000.0f});
    out.markersY = reader.Float("markersY", out.markersY, OFFSET);
    out.levelsY = reader.Float("levelsY", out.levelsY, OFFSET);
    out.levelsFont = reader.Float("levelsFont", out.levelsFont, FONT);
    ReadBox(reader, "previous", out.previous);
    ReadBox(reader, "next", out.next);
    ReadBox(reader, "start", out.start);
    ReadBox(reader, "endless", out.endless);
    ReadBox(reader, "upgrades", out.upgrades);
    ReadBox(reader, "window", out.window);
    out.widgetHeight = reader.Float("widgetHeight", out.widgetHeight, SIZE);
    out.widgetGap = reader.Float("widgetGap", out.widgetGap, {0.0f, 1000.0f});
    out.widgetIconSize = reader.Float("widgetIconSize", out.widgetIconSize, SIZE);
    out.widgetFont = reader.Float("widgetFont", out.widgetFont, FONT);
    Pair(reader, "buyButton", SIZE, out.buyButton);
    ReadBox(reader, "close", out.close);
}

// Handles both the time values, in seconds, and the scale factors of the menu's effects.
void ReadAnimation(const JsonReader& reader, MenuSettings::Animation& out) {
    reader.ExpectOnly({"popInSeconds", "popInStartScale", "popInPeakScale", "hoverScale", "pressScale",
                       "feedbackSeconds", "glowTurnSeconds", "glowRays"});
    DataFields::PopIn(reader, out.popInSeconds, out.popInStartScale, out.popInPeakScale);
    out.hoverScale = reader.Float("hoverScale", out.hoverScale, SCALE);
    out.pressScale = reader.Float("pressScale", out.pressScale, SCALE);
    out.feedbackSeconds = reader.Float("feedbackSeconds", out.feedbackSeconds, {0.0f, 60.0f});
    out.glowTurnSeconds = reader.Float("glowTurnSeconds", out.glowTurnSeconds, SECONDS);
    // The only whole number in this file, hence Int with an IntRange instead of Float.
    out.glowRays = reader.Int("glowRays", out.glowRays, RAYS);
}

// Works from a table instead of one call per text, so the same checks apply to each label.
void ReadTexts(const JsonReader& reader, MenuSettings::Texts& out) {
    using Texts = MenuSettings::Texts;
    // Pairs each JSON key with a pointer to the member it fills: for "play" the loop below writes
    // to out.play. A new text needs a row here and its name in the ExpectOnly list.
    static constexpr std::pair<const char*, std::string Texts::*> FIELDS[] = {
        {"maxedPrice", &Texts::maxedPrice}, {"title", &Texts::title},       {"play", &Texts::play},
        {"endless", &Texts::endless},       {"upgrades", &Texts::upgrades}, {"upgradesTitle", &Texts::upgradesTitle},
        {"close", &Texts::close},
    };
    reader.ExpectOnly({"maxedPrice", "title", "play", "endless", "upgrades", "upgradesTitle", "close"});
    for (const auto& [name, member] : FIELDS) {
        // An omitted text is no mistake; the default label stays.
        if (!reader.Has(name)) continue;
        std::string text;
        // The value goes into a local string first, so a failed read leaves the default in `out`
        // untouched.
        if (!DataFields::StringField(reader, name, text)) continue;
        // An empty label would leave a blank button or heading.
        if (text.empty()) {
            reader.FieldError(name, "must not be empty");
            continue;
        }
        // Reached only by a text that was read and is not empty.
        out.*member = std::move(text);
    }
}

}  // namespace

bool LoadMenu(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors, MenuSettings& out) {
    // The count so far, since `errors` can carry mistakes from files loaded earlier; those must
    // not make this load fail.
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "menu.json");
    auto json = JsonReader::ParseFile(dataDir / "menu.json", label, errors);
    // Without a parsed document there is nothing to read, and `out` keeps what it had.
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"palette", "layout", "animation", "texts", "icons"});

    MenuSettings menu;
    // Each section is optional. The order of these calls affects only the order of the messages,
    // as they fill separate parts of `menu`.
    if (auto palette = root.OptionalObject("palette")) ReadPalette(*palette, menu.palette);
    if (auto layout = root.OptionalObject("layout")) ReadLayout(*layout, menu.layout);
    if (auto animation = root.OptionalObject("animation")) ReadAnimation(*animation, menu.animation);
    if (auto texts = root.OptionalObject("texts")) ReadTexts(*texts, menu.texts);
    DataFields::IconShapes(root, menu.icons);
    // Comes after the last read, so a designer sees the mistakes of the whole file at once.
    if (errors.Count() != before) return false;
    // The single write to `out`: the caller gets either a complete set of settings or no change.
    out = std::move(menu);
    return true;
}

}  // namespace Game
