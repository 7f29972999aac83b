/*
 * Reads debug.json into a DebugSettings, taking defaults from a freshly built one wherever a key
 * is absent. LoadDebug splits the work by section: ReadActivator, ReadLayout, ReadTexts and
 * ReadTimeScales fill their part in place and report problems to the shared DataErrors. Range
 * constants at the top bound the numbers. The result is moved out only when the whole read added
 * no error, so a failed load leaves the caller's settings as they were.
 */
#include "Game/Backend/Data/LoadDebug.h"

#include <algorithm>
#include <string_view>

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

// Beyond these a value is a typo: the reference screen is 1080 x 1920.
constexpr FloatRange SIZE{0.0f, 4000.0f, true};
// Positions may lie on either side of their reference point, so the range is symmetric around 0.
constexpr FloatRange OFFSET{-4000.0f, 4000.0f};
constexpr FloatRange FONT{0.0f, 400.0f, true};
constexpr FloatRange SPACE{0.0f, 1000.0f};
// Fractions from 0 to 1; the activator's corner uses the same range and is then narrowed to
// exactly 0 or 1.
constexpr FloatRange ANCHOR{0.0f, 1.0f};
// A scale of 0 would freeze the run with no way back but another button; beyond 10 the physics
// steps are too long to mean anything.
constexpr FloatRange TIME_SCALE{0.0f, 10.0f, true};
constexpr FloatRange FPS_INTERVAL{0.0f, 60.0f, true};
constexpr IntRange MONEY{1, DataFields::MAX_AMOUNT};
constexpr int MAX_TIME_SCALES = 8;
// The messages in ReadActivator spell these two lengths out as 4, so a change here needs one there
// too.
constexpr std::size_t PAD_CELLS = 4;
constexpr std::size_t SEQUENCE_LENGTH = 4;
// A label longer than this does not fit a button at the reference size.
constexpr std::size_t MAX_TEXT = 40;

// Plain comparison keeps the locale out and, unlike std::isdigit, is defined for negative char
// values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces out only when exactly two numbers were read; an absent key or a wrong count leaves the
// earlier value.
void Pair(const JsonReader& reader, std::string_view key, FloatRange range, Engine::Vector2& out) {
    if (!reader.Has(key)) return;
    const std::vector<float> values = reader.FloatList(key, range);
    // The count is taken from the file's own list, so [0.5] is told it needs 2 numbers whatever
    // FloatList returned.
    if (reader.Node()[std::string(key)].is_array() && reader.Node()[std::string(key)].size() != 2) {
        reader.FieldError(key, "needs 2 numbers");
        return;
    }
    if (values.size() == 2) out = {values[0], values[1]};
}

void ReadActivator(const JsonReader& reader, DebugSettings::Activator& out) {
    reader.ExpectOnly({"sequence", "keys", "corner", "cellSize"});
    out.keys = reader.String("keys", out.keys);
    const bool keysDigits = std::all_of(out.keys.begin(), out.keys.end(), IsDigit);
    // Sorting a copy puts equal digits side by side for adjacent_find: 1231 becomes 1123 and is
    // refused. out.keys itself keeps its order.
    std::string sorted = out.keys;
    std::sort(sorted.begin(), sorted.end());
    const bool keysFine = out.keys.size() == PAD_CELLS && keysDigits &&
                          std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    if (!keysFine) reader.FieldError("keys", "must be 4 different digits, one for each cell of the pad");

    // Unlike keys, the sequence may repeat a digit: with keys 1234, 1124 passes and 1254 is
    // refused for its 5. Membership is tested only against valid keys, so one mistake in keys does
    // not bring a second message here.
    out.sequence = reader.String("sequence", out.sequence);
    if (out.sequence.size() != SEQUENCE_LENGTH || !std::all_of(out.sequence.begin(), out.sequence.end(), IsDigit)) {
        reader.FieldError("sequence", "must be 4 digits");
    } else if (keysFine) {
        for (char c : out.sequence)
            if (out.keys.find(c) == std::string::npos) {
                // A digit no cell enters would make debug mode unreachable.
                reader.FieldError("sequence", std::string("uses ") + c + ", which no cell of keys enters");
                break;
            }
    }

    Pair(reader, "corner", ANCHOR, out.corner);
    // ANCHOR lets 0.5 through, so the corner gets a stricter test. Comparing floats exactly works
    // as 0 and 1 have exact representations, and break keeps it to one message when both numbers
    // are wrong.
    for (float side : {out.corner.x, out.corner.y})
        if (side != 0.0f && side != 1.0f) {
            reader.FieldError("corner", "must name a corner: each number 0 or 1");
            break;
        }
    out.cellSize = reader.Float("cellSize", out.cellSize, SIZE);
}

void ReadDock(const JsonReader& parent, std::string_view key, DebugSettings::Dock& out) {
    auto reader = parent.OptionalObject(key);
    if (!reader) return;
    reader->ExpectOnly({"anchor", "position", "width"});
    Pair(*reader, "anchor", ANCHOR, out.anchor);
    Pair(*reader, "position", OFFSET, out.position);
    out.width = reader->Float("width", out.width, SIZE);
}

void ReadLayout(const JsonReader& reader, DebugSettings::Layout& out) {
    reader.ExpectOnly({"menuDock", "gameplayDock", "counterFont", "lineHeight", "toggleHeight",
                       "toggleFont", "panelWidth", "panelY", "padding", "gap", "titleFont", "headingFont", "buttonHeight",
                       "buttonFont", "levelsPerRow"});
    ReadDock(reader, "menuDock", out.menuDock);
    ReadDock(reader, "gameplayDock", out.gameplayDock);
    out.counterFont = reader.Float("counterFont", out.counterFont, FONT);
    out.lineHeight = reader.Float("lineHeight", out.lineHeight, SIZE);
    out.toggleHeight = reader.Float("toggleHeight", out.toggleHeight, SIZE);
    out.toggleFont = reader.Float("toggleFont", out.toggleFont, FONT);
    out.panelWidth = reader.Float("panelWidth", out.panelWidth, SIZE);
    out.panelY = reader.Float("panelY", out.panelY, OFFSET);
    out.padding = reader.Float("padding", out.padding, SPACE);
    out.gap = reader.Float("gap", out.gap, SPACE);
    out.titleFont = reader.Float("titleFont", out.titleFont, FONT);
    out.headingFont = reader.Float("headingFont", out.headingFont, FONT);
    out.buttonHeight = reader.Float("buttonHeight", out.buttonHeight, SIZE);
    out.buttonFont = reader.Float("buttonFont", out.buttonFont, FONT);
    out.levelsPerRow = reader.Int("levelsPerRow", out.levelsPerRow, {1, 20});
}

void Text(const JsonReader& reader, std::string_view key, std::string& out) {
    // The current text is the fallback, so the length test covers a default as well.
    out = reader.String(key, out);
    if (out.empty() || out.size() > MAX_TEXT)
        reader.FieldError(key, "must be 1 to " + std::to_string(MAX_TEXT) + " characters");
}

void ReadTexts(const JsonReader& reader, DebugSettings::Texts& out) {
    reader.ExpectOnly({"toggle", "title", "close", "gold", "reset", "kill", "levelUp", "timeScale", "levelJump"});
    Text(reader, "toggle", out.toggle);
    Text(reader, "title", out.title);
    Text(reader, "close", out.close);
    Text(reader, "gold", out.gold);
    Text(reader, "reset", out.reset);
    Text(reader, "kill", out.kill);
    Text(reader, "levelUp", out.levelUp);
    Text(reader, "timeScale", out.timeScale);
    Text(reader, "levelJump", out.levelJump);
}

void ReadTimeScales(const JsonReader& reader, std::vector<float>& out) {
    if (!reader.Has("timeScales")) return;
    const auto& node = reader.Node()["timeScales"];
    // Assigned, not appended: a given list replaces the default scales as a whole.
    out = reader.FloatList("timeScales", TIME_SCALE);
    // An empty list or one of 9 entries is reported here; a value that is not a list is left to
    // FloatList.
    if (node.is_array() && (node.empty() || node.size() > MAX_TIME_SCALES))
        reader.FieldError("timeScales", "needs 1 to " + std::to_string(MAX_TIME_SCALES) + " scales");
}

}  // namespace

bool LoadDebug(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               DebugSettings& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "debug.json");
    auto json = JsonReader::ParseFile(dataDir / "debug.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"activator", "layout", "texts", "moneyValue", "timeScales", "fpsInterval"});

    DebugSettings debug;
    if (auto activator = root.OptionalObject("activator")) ReadActivator(*activator, debug.activator);
    if (auto layout = root.OptionalObject("layout")) ReadLayout(*layout, debug.layout);
    if (auto texts = root.OptionalObject("texts")) ReadTexts(*texts, debug.texts);
    debug.moneyValue = root.Int("moneyValue", debug.moneyValue, MONEY);
    ReadTimeScales(root, debug.timeScales);
    debug.fpsInterval = root.Float("fpsInterval", debug.fpsInterval, FPS_INTERVAL);
    // Checked only after the last section, so that one load reports the problems of the whole
    // file.
    if (errors.Count() != before) return false;
    out = std::move(debug);
    return true;
}

}  // namespace Game
