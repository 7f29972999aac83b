/*
 * Turns levels.json into LevelDescriptors and adds them to a LevelDatabase. For each level a
 * legend maps characters to enemies, ReadGrid walks the rows of "waves", and ReadExtraPlacements
 * adds single cells; both feed one LayoutBuilder, which refuses lanes outside the scene and cells
 * already taken. The level's length is then worked out, the placements are sorted and the level is
 * stored under its id. The enemy database must be filled beforehand, because ids are resolved
 * while reading.
 */
#include "Game/Backend/Data/LoadLevels.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game {

namespace {

using Legend = std::map<char, const EnemyDescriptor*>;

// Used both for reading the grid and for vetting legend keys, so a character that means "empty"
// can never be given to an enemy.
bool IsEmptyCell(char c) { return c == '.' || c == ' '; }

// The cell of a row starting at byte `i`: one character, several bytes when it is not ASCII (no
// legend key is, but the message should show the whole character).
std::string_view CellAt(std::string_view row, size_t i) {
    // In UTF-8 the bytes after the first of a character have 10 as their top two bits, which the
    // mask 0xc0 tests. For "é", bytes c3 a9, the loop steps over a9 and the cell is 2 bytes long.
    size_t end = i + 1;
    while (end < row.size() && (static_cast<unsigned char>(row[end]) & 0xc0) == 0x80) ++end;
    // The result is a view into `row`, valid only as long as the row's text is.
    return row.substr(i, end - i);
}

// Adds the legend entries of `reader`'s "legend" object to `legend` (a level's own entries replace
// the file's).
void ReadLegend(const JsonReader& reader, const EnemyDatabase& enemies, Legend& legend, bool required) {
    // Each bad entry is reported and skipped while the others still count. What gets into `legend`
    // is therefore a one-byte key with a non-null enemy, which ReadGrid relies on when it
    // dereferences the pointer.
    reader.ForEachMember("legend", [&](const JsonReader& entry, const std::string& key) {
        if (key.size() != 1) return entry.Error("a legend key must be a single character");
        if (IsEmptyCell(key[0])) return entry.Error("'" + key + "' marks an empty cell and cannot name an enemy");
        if (!entry.Node().is_string()) return entry.Error("must be an enemy id");
        const std::string id = entry.Node().get<std::string>();
        const EnemyDescriptor* enemy = enemies.Find(id);
        if (!enemy) return entry.Error("unknown enemy " + DataText::Quote(id));
        // Assignment, not emplace, so that a level's entry overwrites the one copied from the
        // file's legend.
        legend[key[0]] = enemy;
    }, required);
}

// Collects the placements of one level from both sources and keeps the rule that a (wave, lane)
// cell holds at most one enemy. A fresh builder is needed for each level, or cells of one level
// would clash with those of the next.
class LayoutBuilder {
public:
    explicit LayoutBuilder(int sceneLanes) : _sceneLanes(sceneLanes) {}

    int SceneLanes() const { return _sceneLanes; }
    // For lane 7 in a scene of 5 lanes this gives "lane 7 is beyond the scene's 5 lanes (0-4)".
    std::string BeyondMessage(int lane) const {
        return "lane " + std::to_string(lane) + " is beyond the scene's " + std::to_string(_sceneLanes) +
               " lanes (0-" + std::to_string(_sceneLanes - 1) + ")";
    }

    // `where` names the source of the placement, for the clash message.
    void Place(const JsonReader& at, std::string_view field, const EnemyDescriptor& enemy, int lane, int wave,
               const std::string& where) {
        // This check matters for "placements", whose lane has no upper bound when read; ReadGrid
        // stops at the limit before it gets here.
        if (lane >= _sceneLanes) return Report(at, field, BeyondMessage(lane));
        // emplace changes nothing if the cell is taken, so the first placement wins and `it`
        // points to it, which gives the message the earlier enemy and its source.
        auto [it, added] = _cells.emplace(std::make_pair(wave, lane), std::make_pair(enemy.Id(), where));
        if (!added) {
            Report(at, field,
                   "wave " + std::to_string(wave) + ", lane " + std::to_string(lane) + " already holds " +
                       DataText::Quote(it->second.first) + " (" + it->second.second + ")");
            return;
        }
        _placements.push_back(std::make_shared<UnitPlaceData>(enemy, lane, wave));
    }

    // Returned by reference, not const, so that ReadLevels can move the list out once the level is
    // complete.
    std::vector<std::shared_ptr<UnitPlaceData>>& Placements() { return _placements; }

private:
    // An empty `field` puts the error on the reader's own path, as for an entry of "placements";
    // otherwise it goes to the named field, such as "waves[2]".
    static void Report(const JsonReader& at, std::string_view field, const std::string& message) {
        if (field.empty()) at.Error(message);
        else at.FieldError(field, message);
    }

    int _sceneLanes;
    // Keyed by (wave, lane); the value is the enemy's id and where it was placed, kept for the
    // clash message.
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> _cells;
    std::vector<std::shared_ptr<UnitPlaceData>> _placements;
};

void ReadGrid(const JsonReader& level, const Legend& legend, LayoutBuilder& layout, int& rows) {
    if (!level.Has("waves")) return (void)level.StringList("waves");  // reports it missing
    const auto& waves = level.Node()["waves"];
    if (!waves.is_array()) return level.FieldError("waves", "must be a list of rows, one string per wave");
    if (waves.size() > static_cast<size_t>(DataFields::MAX_WAVES))
        return level.FieldError("waves", "has " + std::to_string(waves.size()) + " waves, at most " +
                                             std::to_string(DataFields::MAX_WAVES) + " are allowed");
    // Set before the rows are read, so rows that are empty or faulty still count as waves and the
    // later ones keep their numbers.
    rows = static_cast<int>(waves.size());
    for (size_t w = 0; w < waves.size(); ++w) {
        const std::string at = "waves[" + std::to_string(w) + "]";
        if (!waves[w].is_string()) {
            level.FieldError(at, "must be a string, one character per lane");
            continue;
        }
        const std::string_view row = waves[w].get_ref<const std::string&>();
        int lane = 0;
        // `i` advances by bytes and `lane` by characters. In "A.é" the lanes 0, 1 and 2 start at
        // bytes 0, 1 and 2, and the next step goes to byte 4.
        for (size_t i = 0; i < row.size(); i += CellAt(row, i).size(), ++lane) {
            // Tested before the lane limit, so a row may be padded with empty cells past the last
            // lane.
            if (IsEmptyCell(row[i])) continue;
            // Beyond the lanes only the first filled cell is reported: a megabyte row is one mistake.
            if (lane >= layout.SceneLanes()) {
                level.FieldError(at, layout.BeyondMessage(lane));
                break;
            }
            const std::string_view cell = CellAt(row, i);
            // A cell of several bytes is not looked up at all, since legend keys are one byte; it
            // ends in the same "not in the legend" message.
            auto it = cell.size() == 1 ? legend.find(cell[0]) : legend.end();
            if (it == legend.end()) {
                level.FieldError(at, "'" + std::string(cell) + "' at lane " + std::to_string(lane) +
                                         " is not in the legend");
                continue;
            }
            layout.Place(level, at, *it->second, lane, static_cast<int>(w), at);
        }
    }
}

void ReadExtraPlacements(const JsonReader& level, const EnemyDatabase& enemies, LayoutBuilder& layout) {
    level.ForEach("placements", [&](const JsonReader& p, int) {
        if (!p.IsObject()) return p.Error("must be an object");
        p.ExpectOnly({"enemy", "lane", "wave"});
        std::string id;
        const bool hasId = DataFields::StringField(p, "enemy", id);
        // Int returns a number even when the field is faulty, so the error count tells whether
        // lane and wave can be used. It is taken after the id is read; `hasId` covers that one.
        const int before = p.Errors().Count();
        const int lane = p.Int("lane", IntRange{0});  // the scene's lanes bound it below
        const int wave = p.Int("wave", DataFields::WAVE);
        if (!hasId || p.Errors().Count() != before) return;
        const EnemyDescriptor* enemy = enemies.Find(id);
        if (!enemy) return p.FieldError("enemy", "unknown enemy " + DataText::Quote(id));
        layout.Place(p, "", *enemy, lane, wave, p.Path());
    }, /*required=*/false);
}

}  // namespace

// If the file cannot be parsed, && stops before ReadLevels and `out` is left alone.
bool LoadLevels(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                const EnemyDatabase& enemies, int sceneLanes, LevelDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "levels.json");
    auto json = JsonReader::ParseFile(dataDir / "levels.json", label, errors);
    return json && ReadLevels(JsonReader(*json, label, "", errors), enemies, sceneLanes, out);
}

// Levels are added to `out` as they are read, so after a false result it may already hold some of
// them; the return value decides whether the database may be used.
bool ReadLevels(const JsonReader& root, const EnemyDatabase& enemies, int sceneLanes, LevelDatabase& out) {
    DataErrors& errors = root.Errors();
    const int before = errors.Count();
    root.ExpectOnly({"legend", "levels"});
    Legend fileLegend;
    ReadLegend(root, enemies, fileLegend, /*required=*/false);

    DataFields::IdRegistry ids("level");
    root.ForEach("levels", [&](const JsonReader& level, int) {
        if (!level.IsObject()) return level.Error("must be an object");
        level.ExpectOnly({"id", "notes", "legend", "waves", "placements"});
        const std::string id = level.String("id");
        level.String("notes", "");  // free text for designers; checked for type only
        // A copy for each level, so that one level's own entries do not carry over to the next.
        Legend legend = fileLegend;
        ReadLegend(level, enemies, legend, /*required=*/false);

        LayoutBuilder layout(sceneLanes);
        int rows = 0;
        ReadGrid(level, legend, layout, rows);
        ReadExtraPlacements(level, enemies, layout);
        // Asked only when "waves" is a list; if it is missing or of the wrong type, ReadGrid has
        // already reported that.
        if (layout.Placements().empty() && level.Has("waves") && level.Node()["waves"].is_array())
            level.Error("has no enemies, so it could never be won");

        int lenght = rows;
        // A cell from "placements" may lie past the grid: with 3 rows and a placement in wave 5
        // (counted from 0) the length is 6. This must run before the move below takes the list
        // away.
        for (const auto& p : layout.Placements()) lenght = std::max(lenght, p->WaveIndex() + 1);
        auto descriptor = std::make_shared<LevelDescriptor>(std::move(layout.Placements()), lenght);
        descriptor->SetId(id);
        descriptor->SortPlacements();
        // Register decides whether the id can be used; a level it turns down is not added.
        if (ids.Register(level, id)) out.Add(std::move(descriptor));
    });
    return errors.Count() == before;
}

}  // namespace Game
