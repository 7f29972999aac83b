#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// Where the game keeps its save files, following the XDG base directory rules.
class SaveLocation {
public:
    SaveLocation() = delete;

    // $XDG_DATA_HOME/<app> when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/<app>,
    // else <current directory>/<app> (logged as a warning). The directory is not created here.
    static std::filesystem::path DefaultDirectory(std::string_view appName);
};

}  // namespace Engine
