/*
 * Reads biomes.json into a BiomeDatabase, linking the level ids of a biome to entries of an
 * already filled LevelDatabase. LoadBiomes parses the file and ReadBiomes walks the list, with
 * ReadLook and ReadColor handling the colours. Bad values are reported and replaced or left out so
 * that reading goes on, which means out may hold incomplete biomes when the result is false. File
 * order is kept for biomes and levels, since both are appended as read.
 */
#include "Game/Backend/Data/LoadBiomes.h"

#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game {

namespace {

// Falls back to white when there is no usable text, so the remaining colours of the look still get
// checked. Text that FromHex refuses is also reported, and that makes ReadBiomes return false.
Engine::Color ReadColor(const JsonReader& look, std::string_view key) {
    std::string text;
    if (!DataFields::StringField(look, key, text)) return Engine::Color::White();
    auto color = Engine::Color::FromHex(text);
    if (!color) {
        look.FieldError(key, DataText::Quote(text) + " is not a colour (#RRGGBB or #RRGGBBAA)");
        return Engine::Color::White();
    }
    return *color;
}

BiomeLook ReadLook(const JsonReader& biome) {
    BiomeLook look;
    auto reader = biome.Object("look");
    // Without a look object the biome keeps the colours BiomeLook starts with.
    if (!reader) return look;
    reader->ExpectOnly({"ground", "lane", "laneBorder", "sky", "fog", "accent"});
    look.ground = ReadColor(*reader, "ground");
    look.lane = ReadColor(*reader, "lane");
    look.laneBorder = ReadColor(*reader, "laneBorder");
    look.sky = ReadColor(*reader, "sky");
    look.fog = ReadColor(*reader, "fog");
    look.accent = ReadColor(*reader, "accent");
    return look;
}

}  // namespace

bool LoadBiomes(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                const LevelDatabase& levels, BiomeDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "biomes.json");
    auto json = JsonReader::ParseFile(dataDir / "biomes.json", label, errors);
    return json && ReadBiomes(JsonReader(*json, label, "", errors), levels, out);
}

bool ReadBiomes(const JsonReader& root, const LevelDatabase& levels, BiomeDatabase& out) {
    DataErrors& errors = root.Errors();
    const int before = errors.Count();
    root.ExpectOnly({"biomes"});
    DataFields::IdRegistry ids("biome");
    root.ForEach("biomes", [&](const JsonReader& entry, int) {
        if (!entry.IsObject()) return entry.Error("must be an object");
        entry.ExpectOnly({"id", "name", "icon", "templateLength", "environment", "look", "levels"});
        BiomeSettings biome;
        biome.id = entry.String("id");
        biome.biomeName = entry.String("name");
        biome.biomeIcon = entry.String("icon");
        biome.templateLength = entry.Float("templateLength", biome.templateLength, DataFields::POSITIVE);
        biome.enviroTemplates = entry.StringList("environment");
        if (entry.Has("environment") && entry.Node()["environment"].is_array() && biome.enviroTemplates.empty())
            entry.FieldError("environment", "must name at least one environment piece");
        biome.look = ReadLook(entry);

        const auto levelIds = entry.StringList("levels");
        for (size_t i = 0; i < levelIds.size(); ++i) {
            auto level = levels.FindById(levelIds[i]);
            if (!level) {
                entry.FieldError("levels[" + std::to_string(i) + "]",
                                 "unknown level " + DataText::Quote(levelIds[i]));
                continue;
            }
            biome.levels.push_back(std::move(level));
        }
        // Tests the list in the file, not biome.levels: [] gets this message, while a list with
        // one unknown id gets only the unknown level message.
        if (entry.Has("levels") && entry.Node()["levels"].is_array() && entry.Node()["levels"].empty())
            entry.FieldError("levels", "must name at least one level");
        // Register sees the id before the move empties the biome.
        if (ids.Register(entry, biome.id)) out.BiomSettingsList().push_back(std::move(biome));
    });
    if (root.Has("biomes") && root.Node()["biomes"].is_array() && root.Node()["biomes"].empty())
        root.FieldError("biomes", "must hold at least one biome");
    return errors.Count() == before;
}

}  // namespace Game
