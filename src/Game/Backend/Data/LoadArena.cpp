#include "Game/Backend/Data/LoadArena.h"

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

// More lanes than this would not fit a phone's width at any readable size.
constexpr int MAX_LANES = 9;

}  // namespace

bool LoadArena(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               ArenaSettings& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "arena.json");
    auto json = JsonReader::ParseFile(dataDir / "arena.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"laneX", "laneWidth", "spawnZ", "nearZ", "farZ", "killWallZ", "playerStart"});

    ArenaSettings arena;
    arena.laneX = root.FloatList("laneX");
    if (root.Has("laneX") && (arena.laneX.empty() || arena.LaneCount() > MAX_LANES))
        root.FieldError("laneX", "needs 1 to " + std::to_string(MAX_LANES) + " lanes");
    for (size_t i = 1; i < arena.laneX.size(); ++i)
        if (arena.laneX[i] <= arena.laneX[i - 1]) {
            root.FieldError("laneX", "lanes must be listed left to right");
            break;
        }
    arena.laneWidth = root.Float("laneWidth");
    if (arena.laneWidth <= 0.0f) root.FieldError("laneWidth", "must be above 0");
    arena.nearZ = root.Float("nearZ");
    arena.farZ = root.Float("farZ");
    arena.spawnZ = root.Float("spawnZ");
    arena.killWallZ = root.Float("killWallZ");
    if (arena.farZ <= arena.nearZ) root.FieldError("farZ", "must be beyond nearZ");
    if (arena.spawnZ <= arena.nearZ || arena.spawnZ >= arena.farZ) root.FieldError("spawnZ", "must lie between nearZ and farZ");
    if (arena.killWallZ <= arena.nearZ || arena.killWallZ >= arena.spawnZ)
        root.FieldError("killWallZ", "must lie between nearZ and spawnZ");
    if (auto start = root.Object("playerStart")) {
        start->ExpectOnly({"x", "z"});
        arena.playerStartX = start->Float("x");
        arena.playerStartZ = start->Float("z");
        if (arena.playerStartZ <= arena.nearZ || arena.playerStartZ >= arena.spawnZ)
            start->FieldError("z", "must lie between nearZ and spawnZ");
    }
    if (errors.Count() != before) return false;
    out = std::move(arena);
    return true;
}

}  // namespace Game
