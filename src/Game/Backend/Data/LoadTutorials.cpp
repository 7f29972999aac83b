/*
 * Reads the tutorials and their hint style from JSON, checking them against the game's biomes and
 * levels. The loader hands the tree down through one reader per level: tutorial, then hints and
 * steps, then the hand drawn with a hint. Readers report into one error collector and carry on, so
 * a single run can show many mistakes. Within a tutorial the hints must be read before the steps,
 * because steps refer to hints by name. The result is built aside and reaches the caller only when
 * no error was added.
 */
#include "Game/Backend/Data/LoadTutorials.h"

#include <map>
#include <set>
#include <string_view>

#include "Game/Backend/Data/ColourVectorField.h"
#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/DataText.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

using Kind = TutorialStepKind;

// Longer than any sentence a player reads in one glance; a pasted paragraph, not a hint.
constexpr std::size_t MAX_TEXT = 200;
constexpr FloatRange SIZE{0.0f, 10000.0f, true};
constexpr FloatRange OFFSET{-10000.0f, 10000.0f};
constexpr FloatRange SECONDS{0.0f, 3600.0f, true};

// Returns true only when the pair was read. An absent key is not an error, and in each false case
// `out` keeps its earlier value, so callers can preset a default.
bool Vector2Field(const JsonReader& reader, std::string_view key, Engine::Vector2& out, FloatRange range) {
    if (!reader.Has(key)) return false;
    const auto& node = reader.Node()[std::string(key)];
    if (!node.is_array() || node.size() != 2) {
        reader.FieldError(key, "needs 2 numbers");
        return false;
    }
    const std::vector<float> values = reader.FloatList(key, range);
    // Guards the indexing below in case the list comes back with a different length than the node
    // had.
    if (values.size() != 2) return false;
    out = {values[0], values[1]};
    return true;
}

// Each number is read with the current value of `out` as its fallback, so the defaults of the
// style struct stand for keys the file leaves out.
void ReadStyle(const JsonReader& reader, TutorialSettings::Style& out) {
    reader.ExpectOnly({"panel", "text", "accent", "hand", "cornerRadius", "padding", "handSize", "tapScale",
                       "tapSeconds", "tapPauseSeconds", "pulseMinScale", "pulseMaxScale", "pulseSeconds"});
    DataFields::Colour(reader, "panel", out.panel);
    DataFields::Colour(reader, "text", out.text);
    DataFields::Colour(reader, "accent", out.accent);
    DataFields::Colour(reader, "hand", out.hand);
    out.cornerRadius = reader.Float("cornerRadius", out.cornerRadius, DataFields::NON_NEGATIVE);
    out.padding = reader.Float("padding", out.padding, DataFields::NON_NEGATIVE);
    out.handSize = reader.Float("handSize", out.handSize, SIZE);
    out.tapScale = reader.Float("tapScale", out.tapScale, {0.1f, 1.0f});
    out.tapSeconds = reader.Float("tapSeconds", out.tapSeconds, SECONDS);
    out.tapPauseSeconds = reader.Float("tapPauseSeconds", out.tapPauseSeconds, DataFields::NON_NEGATIVE);
    out.pulseMinScale = reader.Float("pulseMinScale", out.pulseMinScale, {0.1f, 10.0f});
    out.pulseMaxScale = reader.Float("pulseMaxScale", out.pulseMaxScale, {0.1f, 10.0f});
    out.pulseSeconds = reader.Float("pulseSeconds", out.pulseSeconds, SECONDS);
}

void ReadHand(const JsonReader& reader, TutorialSettings::Hand& out) {
    reader.ExpectOnly({"target", "anchor", "points", "seconds"});
    // The presence of a hand object is what shows the hand; there is no separate switch in the
    // file.
    out.shown = true;
    out.where = reader.Path();
    out.target = reader.String("target", "");
    Vector2Field(reader, "anchor", out.anchor, {0.0f, 1.0f});
    if (reader.Has("points")) {
        reader.ForEach("points", [&](const JsonReader& point, int) {
            const auto& node = point.Node();
            if (!node.is_array() || node.size() != 2 || !node[0].is_number() || !node[1].is_number()) {
                point.Error("needs 2 numbers");
                return;
            }
            out.points.emplace_back(point.CheckedFloat(node[0], "x", OFFSET), point.CheckedFloat(node[1], "y", OFFSET));
        });
    }
    out.seconds = reader.Float("seconds", out.seconds, SECONDS);
    const bool hasTarget = reader.Has("target"), hasPoints = reader.Has("points");
    // The two flags are equal when both keys are given or both are missing, and either case is an
    // error. With "points": [] and no target they differ, so the check for an empty list below
    // applies. Points that were rejected above are not in the list either.
    if (hasTarget == hasPoints) reader.Error("needs either \"target\" or \"points\"");
    else if (hasPoints && out.points.empty()) reader.FieldError("points", "needs at least one point");
}

void ReadHint(const JsonReader& reader, TutorialSettings::Hint& out) {
    reader.ExpectOnly({"name", "text", "anchor", "position", "size", "fontSize", "hand"});
    DataFields::StringField(reader, "name", out.name);
    DataFields::StringField(reader, "text", out.text);
    // Emptiness is only reported for a key that is present, which keeps it apart from a missing
    // text.
    if (reader.Has("text") && out.text.empty()) reader.FieldError("text", "must not be empty");
    if (out.text.size() > MAX_TEXT) reader.FieldError("text", "is longer than " + std::to_string(MAX_TEXT) + " characters");
    Vector2Field(reader, "anchor", out.anchor, {0.0f, 1.0f});
    Vector2Field(reader, "position", out.position, OFFSET);
    Vector2Field(reader, "size", out.size, SIZE);
    out.fontSize = reader.Float("fontSize", out.fontSize, SIZE);
    if (auto hand = reader.OptionalObject("hand")) ReadHand(*hand, out.hand);
}

// The fields each kind takes besides "action", and which of them it needs.
struct KindFields {
    // FieldsOf fills these by position, so {false, true, false, true} means target and timeout.
    // Reordering or inserting a flag changes the meaning of each of its lists.
    bool hint = false, target = false, seconds = false, timeout = false;
};

// The switch has no default, which lets compilers that check enum switches point out a new kind.
// The return after it covers values outside the enumeration.
KindFields FieldsOf(Kind kind) {
    switch (kind) {
        case Kind::Show:
        case Kind::Hide: return {true, false, false, false};
        case Kind::Activate:
        case Kind::Deactivate:
        case Kind::Pulse:
        case Kind::StopPulse:
        case Kind::WaitAimDrag:
        case Kind::WaitJoystick: return {false, true, false, false};
        case Kind::WaitTap: return {false, true, false, true};
        case Kind::Wait: return {false, false, true, false};
        case Kind::WaitPerk:
        case Kind::WaitExperience: return {false, false, false, true};
        case Kind::StopTime:
        case Kind::StartTime:
        case Kind::WaitKill:
        case Kind::WaitLevelUp: return {};
    }
    // A kind without a case ends up here and accepts no field besides "action".
    return {};
}

void ReadStep(const JsonReader& reader, const std::set<std::string>& hints, TutorialSettings::Step& out) {
    out.where = reader.Path();
    const auto kind = DataFields::Enum<Kind>(reader, "action", ParseTutorialStepKind, TutorialStepKindNames());
    if (!kind) return;  // a missing field or an unknown kind, reported; its other fields mean nothing yet
    out.kind = *kind;
    const KindFields fields = FieldsOf(out.kind);
    // A field the kind does not take is replaced by "action", which is allowed anyway, so the list
    // below can keep a fixed length. For Wait it becomes action, action, action, seconds, action,
    // which leaves a stray "target" outside the allowed names.
    const std::string_view hint = fields.hint ? "hint" : "action", target = fields.target ? "target" : "action",
                           seconds = fields.seconds ? "seconds" : "action",
                           timeout = fields.timeout ? "timeout" : "action";
    reader.ExpectOnly({"action", hint, target, seconds, timeout});
    // The name is looked up only after a string was read, so a missing hint field does not also
    // count as an unknown hint. `hints` holds the names of this tutorial alone.
    if (fields.hint && DataFields::StringField(reader, "hint", out.hint) && !hints.contains(out.hint))
        reader.FieldError("hint", "the tutorial has no hint " + DataText::Quote(out.hint));
    if (fields.target && DataFields::StringField(reader, "target", out.target) && out.target.empty())
        reader.FieldError("target", "must not be empty");
    if (fields.seconds) out.seconds = reader.Float("seconds", SECONDS);
    if (fields.timeout) {
        out.timeout = reader.Float("timeout", out.timeout, {-1.0f, 3600.0f});
        // Zero lies inside the range passed above, so it needs a check of its own.
        if (out.timeout == 0.0f) reader.FieldError("timeout", "must be above 0 (or -1 for none)");
    }
}

// The file counts biomes and levels from 1, while the settings store them from 0. With levels per
// biome {10, 5}, biome 2 and level 3, the level range is 1 to 5, and the stored values are biome
// index 1 and level 2.
void ReadTutorial(const JsonReader& reader, const std::vector<int>& levelsPerBiome, TutorialSettings::Tutorial& out) {
    reader.ExpectOnly({"key", "biome", "level", "hints", "steps"});
    if (DataFields::StringField(reader, "key", out.key) && out.key.empty()) reader.FieldError("key", "must not be empty");
    const int biomes = static_cast<int>(levelsPerBiome.size());
    // The upper bound is at least 1, so an empty biome list does not produce an inverted range.
    const int biome = reader.Int("biome", {1, biomes < 1 ? 1 : biomes});
    // The biome is tested again before it is used as an index, because the range error above does
    // not stop this function. Without a valid biome the level is checked against 1.
    const int levels = biome >= 1 && biome <= biomes ? levelsPerBiome[biome - 1] : 1;
    const int level = reader.Int("level", {1, levels < 1 ? 1 : levels});
    out.biomeIndex = biome - 1;
    out.level = level - 1;
    std::set<std::string> names;
    // Hints come first whatever their order in the file, since this pass fills `names`, which
    // ReadStep searches.
    reader.ForEach("hints", [&](const JsonReader& element, int) {
        if (!element.IsObject()) return element.Error("must be an object");
        TutorialSettings::Hint hint;
        ReadHint(element, hint);
        // Unnamed hints skip the duplicate check, so several of them do not clash with each other.
        // A duplicate is reported but still appended.
        if (!hint.name.empty() && !names.insert(hint.name).second)
            element.FieldError("name", "another hint of this tutorial is called " + DataText::Quote(hint.name));
        out.hints.push_back(std::move(hint));
    }, false);
    reader.ForEach("steps", [&](const JsonReader& element, int) {
        if (!element.IsObject()) return element.Error("must be an object");
        TutorialSettings::Step step;
        ReadStep(element, names, step);
        out.steps.push_back(std::move(step));
    });
    // Applies only to a real array, so a missing or mistyped "steps" does not get this message as
    // well. Elements that are not objects add no step, so a list made up of them counts as empty.
    if (reader.Has("steps") && reader.Node()["steps"].is_array() && out.steps.empty())
        reader.FieldError("steps", "needs at least one step");
}

}  // namespace

bool LoadTutorials(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                   const std::vector<int>& levelsPerBiome, TutorialSettings& out) {
    // Taken before parsing, so errors that other loaders left in the collector do not fail this
    // one.
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "tutorials.json");
    auto json = JsonReader::ParseFile(dataDir / "tutorials.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    if (!root.IsObject()) {
        root.Error("must be an object");
        return false;
    }
    root.ExpectOnly({"style", "tutorials"});

    TutorialSettings settings;
    settings.file = label;
    if (auto style = root.OptionalObject("style")) ReadStyle(*style, settings.style);
    // Compared after the style was read, so it also catches a file that sets only one of the two
    // scales and conflicts with the default of the other.
    if (settings.style.pulseMinScale > settings.style.pulseMaxScale)
        root.Error("style.pulseMinScale is above style.pulseMaxScale");
    // Maps each key to the path of its first use. A failed emplace leaves the stored path alone,
    // so a third duplicate still points to the first.
    std::map<std::string, std::string> keys;
    root.ForEach("tutorials", [&](const JsonReader& element, int) {
        if (!element.IsObject()) return element.Error("must be an object");
        TutorialSettings::Tutorial tutorial;
        ReadTutorial(element, levelsPerBiome, tutorial);
        if (!tutorial.key.empty()) {
            auto [it, added] = keys.emplace(tutorial.key, element.Path());
            if (!added)
                element.FieldError("key", "duplicate tutorial key " + DataText::Quote(tutorial.key) + " (first at " +
                                              it->second + ")");
        }
        settings.tutorials.push_back(std::move(tutorial));
    });
    // All or nothing: after any new error `out` keeps what it held before the call.
    if (errors.Count() != before) return false;
    out = std::move(settings);
    return true;
}

}  // namespace Game
