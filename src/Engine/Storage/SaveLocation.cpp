/*
 * Builds the save folder path from the first environment variable that holds an absolute path,
 * falling back to the working directory.
 */
#include "Engine/Storage/SaveLocation.h"

#include <cstdlib>
#include <system_error>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

// The XDG rules ignore relative paths: they would depend on where the game was started.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value is refused too, since its first character is the terminator.
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::filesystem::path SaveLocation::DefaultDirectory(std::string_view appName) {
    if (const char* dataHome = AbsoluteEnv("XDG_DATA_HOME")) return std::filesystem::path(dataHome) / appName;
    if (const char* home = AbsoluteEnv("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / appName;
    // The error code keeps an unreadable working directory from throwing; the result is then the
    // bare relative app name.
    std::error_code ec;
    std::filesystem::path current = std::filesystem::current_path(ec);
    std::filesystem::path fallback = ec ? std::filesystem::path(appName) : current / appName;
    Log::Warning("[Storage] Neither XDG_DATA_HOME nor HOME is usable; saving under {}", fallback.string());
    return fallback;
}

}  // namespace Engine
