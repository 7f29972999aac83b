/*
 * Reads levelup.json into a LevelUpSettings, one section at a time. LoadLevelUp opens the file and
 * passes a reader for each section that is present to the matching Read function, which writes
 * straight into that part of the struct. Numbers and texts are read with the value already in the
 * struct as fallback, so the struct's defaults stand in for omitted keys. Mistakes gather in the
 * shared DataErrors instead of stopping the read, and the caller's settings are replaced only if
 * this load added none.
 */
#include "Game/Backend/Data/LoadLevelUp.h"

#include <string_view>

#include "Game/Backend/Data/ColourVectorField.h"
#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/IconShapesField.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

using DataFields::Pair;

// Beyond these a value is a typo: the reference screen is 1080 x 1920.
constexpr FloatRange SIZE{0.0f, 4000.0f, true};
// Shared by the gaps, the card padding and the corner radius: spacings with a lower ceiling than
// SIZE, 1000 instead of 4000.
constexpr FloatRange GAP{0.0f, 1000.0f};
// Negative values are allowed, since a position or a "...Y" value may lie on either side of its
// origin.
constexpr FloatRange OFFSET{-4000.0f, 4000.0f};
constexpr FloatRange FONT{0.0f, 400.0f, true};
// Applies to hoverScale and pressScale; the pop-in scales go through DataFields::PopIn and do not
// use it.
constexpr FloatRange SCALE{0.0f, 2.0f, true};

// Reads one optional box of the layout. If the key is absent, `out` is left as it was, so the
// caller passes in the default box and needs no check of its own.
void ReadBox(const JsonReader& parent, std::string_view key, MenuSettings::Box& out) {
    auto reader = parent.OptionalObject(key);
    if (!reader) return;
    reader->ExpectOnly({"size", "position", "fontSize"});
    Pair(*reader, "size", SIZE, out.size);
    Pair(*reader, "position", OFFSET, out.position);
    out.fontSize = reader->Float("fontSize", out.fontSize, FONT);
}

// The list given to ExpectOnly and the calls below must match name for name: a new colour needs an
// entry in both, besides its field in the palette.
void ReadPalette(const JsonReader& reader, LevelUpSettings::Palette& out) {
    reader.ExpectOnly({"dim", "panel", "card", "iconBackground", "title", "text", "dimText", "badge", "badgeText",
                       "reroll", "noMoney", "price", "button", "emptySlot", "level"});
    DataFields::Colour(reader, "dim", out.dim);
    DataFields::Colour(reader, "panel", out.panel);
    DataFields::Colour(reader, "card", out.card);
    DataFields::Colour(reader, "iconBackground", out.iconBackground);
    DataFields::Colour(reader, "title", out.title);
    DataFields::Colour(reader, "text", out.text);
    DataFields::Colour(reader, "dimText", out.dimText);
    DataFields::Colour(reader, "badge", out.badge);
    DataFields::Colour(reader, "badgeText", out.badgeText);
    DataFields::Colour(reader, "reroll", out.reroll);
    DataFields::Colour(reader, "noMoney", out.noMoney);
    DataFields::Colour(reader, "price", out.price);
    DataFields::Colour(reader, "button", out.button);
    DataFields::Colour(reader, "emptySlot", out.emptySlot);
    DataFields::Colour(reader, "level", out.level);
}

// The range is picked by the kind of value: SIZE for extents, GAP for spacings, OFFSET for
// vertical positions, FONT for text heights. As in ReadPalette, a new key goes both in the list
// and in a read.
void ReadLayout(const JsonReader& reader, LevelUpSettings::Layout& out) {
    reader.ExpectOnly({"cornerRadius", "title", "cardSize", "cardGap", "cardsY", "cardPadding", "cardIconSize", "nameFont",
                       "descriptionFont", "badgeSize", "badgeFont", "reroll", "perkViewSize", "perkLevelFont",
                       "hudSlotSize", "hudSlotGap", "hudListY", "hudLevelFont", "details", "pause", "sectionFont",
                       "slotGap", "resume", "menu"});
    out.cornerRadius = reader.Float("cornerRadius", out.cornerRadius, GAP);
    ReadBox(reader, "title", out.title);
    Pair(reader, "cardSize", SIZE, out.cardSize);
    out.cardGap = reader.Float("cardGap", out.cardGap, GAP);
    // With OFFSET a value such as -300 is accepted here, which SIZE or GAP would exclude.
    out.cardsY = reader.Float("cardsY", out.cardsY, OFFSET);
    out.cardPadding = reader.Float("cardPadding", out.cardPadding, GAP);
    out.cardIconSize = reader.Float("cardIconSize", out.cardIconSize, SIZE);
    out.nameFont = reader.Float("nameFont", out.nameFont, FONT);
    out.descriptionFont = reader.Float("descriptionFont", out.descriptionFont, FONT);
    Pair(reader, "badgeSize", SIZE, out.badgeSize);
    out.badgeFont = reader.Float("badgeFont", out.badgeFont, FONT);
    ReadBox(reader, "reroll", out.reroll);
    Pair(reader, "perkViewSize", SIZE, out.perkViewSize);
    out.perkLevelFont = reader.Float("perkLevelFont", out.perkLevelFont, FONT);
    out.hudSlotSize = reader.Float("hudSlotSize", out.hudSlotSize, SIZE);
    out.hudSlotGap = reader.Float("hudSlotGap", out.hudSlotGap, GAP);
    out.hudListY = reader.Float("hudListY", out.hudListY, OFFSET);
    out.hudLevelFont = reader.Float("hudLevelFont", out.hudLevelFont, FONT);
    ReadBox(reader, "details", out.details);
    ReadBox(reader, "pause", out.pause);
    out.sectionFont = reader.Float("sectionFont", out.sectionFont, FONT);
    out.slotGap = reader.Float("slotGap", out.slotGap, GAP);
    ReadBox(reader, "resume", out.resume);
    ReadBox(reader, "menu", out.menu);
}

// A level format must say where the number goes.
void Format(const JsonReader& reader, std::string_view key, std::string& out) {
    // Passing `out` as the fallback keeps the default format when the key is missing.
    out = reader.String(key, out);
    // Only a format that the file supplies is checked, so a default is never blamed on the file.
    // "Lv {0}" passes; "Level" is reported, because the number would have no place to go.
    if (reader.Has(key) && out.find("{0}") == std::string::npos) reader.FieldError(key, "must contain {0}");
}

void ReadTexts(const JsonReader& reader, LevelUpSettings::Texts& out) {
    reader.ExpectOnly({"title", "newBadge", "reroll", "cardLevel", "iconLevel", "maxLevel", "close", "pauseTitle",
                       "ballPerks", "passivePerks", "resume", "menu", "unknownName", "unknownDescription"});
    out.title = reader.String("title", out.title);
    out.newBadge = reader.String("newBadge", out.newBadge);
    out.reroll = reader.String("reroll", out.reroll);
    // These two go through Format because a level number is put into them; maxLevel below is read
    // as plain text and needs no {0}.
    Format(reader, "cardLevel", out.cardLevel);
    Format(reader, "iconLevel", out.iconLevel);
    out.maxLevel = reader.String("maxLevel", out.maxLevel);
    out.close = reader.String("close", out.close);
    out.pauseTitle = reader.String("pauseTitle", out.pauseTitle);
    out.ballPerks = reader.String("ballPerks", out.ballPerks);
    out.passivePerks = reader.String("passivePerks", out.passivePerks);
    out.resume = reader.String("resume", out.resume);
    out.menu = reader.String("menu", out.menu);
    out.unknownName = reader.String("unknownName", out.unknownName);
    out.unknownDescription = reader.String("unknownDescription", out.unknownDescription);
}

void ReadAnimation(const JsonReader& reader, LevelUpSettings::Animation& out) {
    reader.ExpectOnly({"popInSeconds", "popInStartScale", "popInPeakScale", "hoverScale", "pressScale", "feedbackSeconds"});
    // The three pop-in values are handed over together, and the same helper serves the menu and
    // the panels, so the rules for them stay in one place.
    DataFields::PopIn(reader, out.popInSeconds, out.popInStartScale, out.popInPeakScale);
    out.hoverScale = reader.Float("hoverScale", out.hoverScale, SCALE);
    out.pressScale = reader.Float("pressScale", out.pressScale, SCALE);
    out.feedbackSeconds = reader.Float("feedbackSeconds", out.feedbackSeconds, {0.0f, 60.0f});
}

}  // namespace

bool LoadLevelUp(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                 LevelUpSettings& out) {
    // `errors` may already hold mistakes from other files, so success is judged by the difference:
    // 3 before and 3 after is a success, 3 before and 4 after a failure.
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "levelup.json");
    auto json = JsonReader::ParseFile(dataDir / "levelup.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"palette", "layout", "texts", "animation", "shieldSeconds", "icons"});

    // Everything is read into a local copy that starts from the defaults, so a half-read file
    // cannot leak into `out`.
    LevelUpSettings settings;
    // A missing section is not a mistake in itself: its Read function is skipped and that part of
    // the settings keeps its defaults.
    if (auto palette = root.OptionalObject("palette")) ReadPalette(*palette, settings.palette);
    if (auto layout = root.OptionalObject("layout")) ReadLayout(*layout, settings.layout);
    if (auto texts = root.OptionalObject("texts")) ReadTexts(*texts, settings.texts);
    if (auto animation = root.OptionalObject("animation")) ReadAnimation(*animation, settings.animation);
    // A pick's shield is short cover while the player finds the field again, never a long immunity.
    settings.shieldSeconds = root.Float("shieldSeconds", settings.shieldSeconds, {0.0f, 10.0f});
    // Gets `root` itself, unlike the four sections above, which get a reader for their own object.
    DataFields::IconShapes(root, settings.icons);
    // Checked once, after the last section, so that one run reports the mistakes of the whole file
    // and not just the first.
    if (errors.Count() != before) return false;
    out = std::move(settings);
    return true;
}

}  // namespace Game
