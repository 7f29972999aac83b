/*
 * Checks how the default save directory is chosen from the environment. Each table row gives
 * values for XDG_DATA_HOME and HOME, which ScopedEnv puts in place for the length of one test, and
 * the directory expected from them. Rows with no expected path must end up under the current
 * directory and log a warning.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/SaveLocation.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and restores the old value afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied before the variable changes, because setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            // Unset and set to an empty text are different cases, and the table uses both.
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* _name;
    std::optional<std::string> _old;
};

struct LocationCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::optional<std::string> expected;  // nullopt: the fallback under the current directory
};

class StorageSaveLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(StorageSaveLocation, ResolvesTheDataDirectory) {
    const LocationCase& c = GetParam();
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    LogCapture log;

    fs::path dir = SaveLocation::DefaultDirectory("lanebreaker");

    if (c.expected) {
        EXPECT_EQ(dir, fs::path(*c.expected));
        // The empty text matches any warning, so a directory found through the environment must
        // produce none.
        EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    } else {
        // Worked out while the test runs, since the table cannot know the current directory.
        EXPECT_EQ(dir, fs::current_path() / "lanebreaker");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, dir.string()));
    }
}

// An absolute XDG_DATA_HOME wins, then an absolute HOME with .local/share added. Empty or relative
// values count as unset.
INSTANTIATE_TEST_SUITE_P(
    Storage, StorageSaveLocation,
    ::testing::Values(
        LocationCase{"XdgDataHomeWins", "/data/xdg", "/home/pat", "/data/xdg/lanebreaker"},
        LocationCase{"XdgDataHomeWithoutHome", "/data/xdg", std::nullopt, "/data/xdg/lanebreaker"},
        LocationCase{"HomeWhenXdgUnset", std::nullopt, "/home/pat", "/home/pat/.local/share/lanebreaker"},
        LocationCase{"HomeWhenXdgEmpty", "", "/home/pat", "/home/pat/.local/share/lanebreaker"},
        LocationCase{"RelativeXdgIsIgnored", "relative/data", "/home/pat",
                     "/home/pat/.local/share/lanebreaker"},
        LocationCase{"CurrentDirectoryWhenNeitherSet", std::nullopt, std::nullopt, std::nullopt},
        LocationCase{"CurrentDirectoryWhenHomeEmpty", std::nullopt, "", std::nullopt},
        LocationCase{"CurrentDirectoryWhenOnlyRelativeValues", "rel", "also-rel", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine
