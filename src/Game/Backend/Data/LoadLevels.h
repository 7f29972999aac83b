#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/DependencyInjection/Config/EnemyDatabase.h"
#include "Game/Global/LevelDatabase.h"

namespace Game {

// levels.json: every level layout, drawn as a grid. Each string of "waves" is one wave, each
// character one lane, mapped to an enemy by the legend ('.' or ' ' is an empty cell); "placements"
// adds cells one by one. The layouts come out sorted by wave, then lane.
bool LoadLevels(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                const EnemyDatabase& enemies, int sceneLanes, LevelDatabase& out);
// The same for the file already parsed; `root` is its top level.
bool ReadLevels(const JsonReader& root, const EnemyDatabase& enemies, int sceneLanes, LevelDatabase& out);

}  // namespace Game
