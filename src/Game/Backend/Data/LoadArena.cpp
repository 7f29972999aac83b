/*
 * Loads arena.json into an ArenaSettings and checks both single values and how they fit together.
 * LoadArena reads the lanes and depth positions first, then hands that geometry to the section
 * readers, which hold walls, cameras and scenery against it. If the geometry has a fault they get
 * a null `field` and skip those comparisons. Everything is built in a local copy that reaches the
 * caller only when no error was added, so the section readers may store faulty values as they go.
 */
#include "Game/Backend/Data/LoadArena.h"

#include <cmath>

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

// More lanes than this would not fit a phone's width at any readable size.
constexpr int MAX_LANES = 9;
// Below this the field shrinks to a sliver; above it the lanes bend like a fish-eye.
constexpr float MIN_FOV = 10.0f, MAX_FOV = 120.0f;
// Margins beyond this leave no room for the field.
constexpr float MAX_MARGIN = 0.4f;

// A missing field reads as 0 and has been reported by the reader; without the Has test it would
// also be reported as not above 0. The value is returned even when refused.
float Positive(const JsonReader& reader, std::string_view key) {
    const float value = reader.Float(key);
    if (reader.Has(key) && value <= 0.0f) reader.FieldError(key, "must be above 0");
    return value;
}

// A required number in [low, high]; a missing one is reported once, by the reader.
float InRange(const JsonReader& reader, std::string_view key, float low, float high, std::string_view message) {
    const float value = reader.Float(key);
    // Both ends are allowed. Has matters where 0 lies outside the limits: a missing fieldOfView
    // reads as 0 and would otherwise be called out of range too.
    if (reader.Has(key) && (value < low || value > high)) reader.FieldError(key, message);
    return value;
}

// No Has test is needed, as a missing margin reads as 0, which passes. The upper end is excluded:
// 0.39 is accepted, 0.4 is not.
float Margin(const JsonReader& reader, std::string_view key) {
    const float value = reader.Float(key);
    if (value < 0.0f || value >= MAX_MARGIN) reader.FieldError(key, "must be 0 or more and below 0.4");
    return value;
}

// `field` is only checked against when its own geometry was read without a fault, so one mistake
// there does not echo through every bumper.
void ReadWalls(const JsonReader& root, const ArenaSettings* field, ArenaWallSettings& out) {
    auto walls = root.Object("walls");
    if (!walls) return;
    walls->ExpectOnly({"height", "thickness", "killWallDepth", "killWallHeight", "bumperHeight", "laneMarkWidth", "laneShade",
                       "bumpers"});
    out.height = Positive(*walls, "height");
    out.thickness = Positive(*walls, "thickness");
    out.killWallDepth = Positive(*walls, "killWallDepth");
    out.killWallHeight = Positive(*walls, "killWallHeight");
    out.bumperHeight = Positive(*walls, "bumperHeight");
    // Read without Positive because 0 is allowed. With a laneWidth of 2 the mark may be 0 to 1
    // wide. Skipping the check when `field` is null lets nothing through, since the load has
    // already failed by then.
    out.laneMarkWidth = walls->Float("laneMarkWidth");
    if (field && walls->Has("laneMarkWidth") && (out.laneMarkWidth < 0.0f || out.laneMarkWidth > 0.5f * field->laneWidth))
        walls->FieldError("laneMarkWidth", "must be 0 to half the lane width");
    out.laneShade = InRange(*walls, "laneShade", 0.0f, 0.5f, "must be 0 to 0.5");
    walls->ForEach("bumpers", [&](const JsonReader& entry, int) {
        // Leaves only this visit; the remaining bumpers are still read.
        if (!entry.IsObject()) return entry.Error("must be an object");
        entry.ExpectOnly({"x", "z", "radius"});
        BumperSpot spot;
        spot.x = entry.Float("x");
        spot.z = entry.Float("z");
        spot.radius = Positive(entry, "radius");
        // The limits apply to the bumper's centre and leave its radius out. A centre exactly on a
        // side wall passes, while one exactly on nearZ or farZ is refused.
        if (field && std::abs(spot.x) > field->HalfWidth()) entry.FieldError("x", "must lie between the side walls");
        if (field && (spot.z <= field->nearZ || spot.z >= field->farZ))
            entry.FieldError("z", "must lie between nearZ and farZ");
        out.bumpers.push_back(spot);
    });
}

// Serves both cameras; `key` picks the object and so also appears in the error paths. Both objects
// are required.
void ReadCamera(const JsonReader& root, std::string_view key, const ArenaSettings* field, ArenaCameraSettings& out) {
    auto camera = root.Object(key);
    if (!camera) return;
    camera->ExpectOnly({"fieldOfView", "pitch", "lookAtZ", "marginSide", "marginTop", "marginBottom", "nearClip", "farClip"});
    out.fieldOfView = InRange(*camera, "fieldOfView", MIN_FOV, MAX_FOV, "must be 10 to 120 degrees");
    out.pitch = InRange(*camera, "pitch", 5.0f, 90.0f, "must be 5 to 90 degrees");
    out.lookAtZ = camera->Float("lookAtZ");
    // Both ends are allowed here, unlike the depth checks for bumpers.
    if (field && (out.lookAtZ < field->nearZ || out.lookAtZ > field->farZ))
        camera->FieldError("lookAtZ", "must lie between nearZ and farZ");
    out.marginSide = Margin(*camera, "marginSide");
    out.marginTop = Margin(*camera, "marginTop");
    out.marginBottom = Margin(*camera, "marginBottom");
    out.nearClip = Positive(*camera, "nearClip");
    out.farClip = camera->Float("farClip");
    // Equal distances are refused. As nearClip has to be above 0, this also forces farClip above
    // 0.
    if (out.farClip <= out.nearClip) camera->FieldError("farClip", "must be beyond nearClip");
}

// Takes no `field`, because nothing here depends on the arena's geometry.
void ReadLight(const JsonReader& root, ArenaLightSettings& out) {
    auto light = root.Object("light");
    if (!light) return;
    light->ExpectOnly({"direction", "intensity", "ambient", "fogStart", "fogEnd"});
    const std::vector<float> d = light->FloatList("direction");
    if (light->Has("direction")) {
        // The size is tested before d[1] is touched, since the list may be empty or have lost
        // entries that are not numbers.
        if (d.size() != 3)
            light->FieldError("direction", "must be three numbers [x, y, z]");
        else if (d[1] >= 0.0f)
            light->FieldError("direction", "must point down (y below 0)");
        else
            out.direction = {d[0], d[1], d[2]};
    }
    out.intensity = light->Float("intensity");
    if (out.intensity < 0.0f) light->FieldError("intensity", "must be 0 or more");
    out.ambient = InRange(*light, "ambient", 0.0f, 1.0f, "must be 0 to 1");
    out.fogStart = light->Float("fogStart");
    if (out.fogStart < 0.0f) light->FieldError("fogStart", "must be 0 or more");
    out.fogEnd = light->Float("fogEnd");
    // fogStart has to be read first. The two may not be equal: a start of 20 needs an end above
    // 20.
    if (out.fogEnd <= out.fogStart) light->FieldError("fogEnd", "must be beyond fogStart");
}

void ReadScenery(const JsonReader& root, const ArenaSettings* field, ScenerySettings& out) {
    auto scenery = root.Object("scenery");
    if (!scenery) return;
    scenery->ExpectOnly({"scrollSpeed", "startZ", "sideMargin", "bandWidth", "propScale"});
    out.scrollSpeed = scenery->Float("scrollSpeed");
    if (out.scrollSpeed < 0.0f) scenery->FieldError("scrollSpeed", "must be 0 or more");
    out.startZ = scenery->Float("startZ");
    // Starting exactly at nearZ is allowed.
    if (field && out.startZ > field->nearZ) scenery->FieldError("startZ", "must not lie beyond nearZ");
    out.sideMargin = scenery->Float("sideMargin");
    if (out.sideMargin < 0.0f) scenery->FieldError("sideMargin", "must be 0 or more");
    out.bandWidth = Positive(*scenery, "bandWidth");
    out.propScale = Positive(*scenery, "propScale");
}

}  // namespace

bool LoadArena(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               ArenaSettings& out) {
    // The error list is shared with other loaders and may already hold entries, so success is
    // judged by whether the count grew and not by whether it is zero.
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "arena.json");
    auto json = JsonReader::ParseFile(dataDir / "arena.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"laneX", "laneWidth", "spawnZ", "nearZ", "farZ", "killWallZ", "playerStart", "walls", "camera",
                     "alternateCamera", "light", "scenery"});

    ArenaSettings arena;
    arena.laneX = root.FloatList("laneX");
    // A missing list is empty as well, and the Has test keeps it from being reported twice.
    if (root.Has("laneX") && (arena.laneX.empty() || arena.LaneCount() > MAX_LANES))
        root.FieldError("laneX", "needs 1 to " + std::to_string(MAX_LANES) + " lanes");
    // Equal neighbours are refused along with falling ones: [-1, 0, 0] fails at the third lane.
    // The loop stops at the first fault, so a reversed list gives one message and not one for each
    // pair.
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
    // Together these checks enforce nearZ < killWallZ < spawnZ < farZ, with no two equal. With
    // nearZ 0, spawnZ 8 and farZ 10, a killWallZ of 1 passes while 0 and 8 are refused. All four
    // values are read beforehand because the checks refer to one another.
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
    // Any error added so far clears the pointer, even an unknown field at the root. It refers to
    // the local `arena`, whose geometry no longer changes from here on.
    const ArenaSettings* field = errors.Count() == before ? &arena : nullptr;
    ReadWalls(root, field, arena.walls);
    ReadCamera(root, "camera", field, arena.camera);
    ReadCamera(root, "alternateCamera", field, arena.alternateCamera);
    ReadLight(root, arena.light);
    ReadScenery(root, field, arena.scenery);
    // Covers the section readers too. On failure `out` keeps what it held before, and
    // GameData::Load then goes on without a lane limit.
    if (errors.Count() != before) return false;
    out = std::move(arena);
    return true;
}

}  // namespace Game
