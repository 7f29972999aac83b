#pragma once

#include <filesystem>
#include <string>

#include "Game/Backend/Data/DataErrors.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"

namespace Game {

// experience.json: "experiences", the experience needed from each level to the next.
bool LoadExperience(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                    ExperienceConfig& out);
// The same for the file already parsed; `root` is its top level.
bool ReadExperience(const JsonReader& root, ExperienceConfig& out);

}  // namespace Game
