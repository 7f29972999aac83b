#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    bool headless = false;
    bool help = false;
    bool checkData = false;
    bool noFrameCap = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::string saveDir;
    std::string scene;
    std::string dataDir;
    std::string screenshot;
};

struct ParseResult {
    Options options;
    // Empty when the command line is fine; otherwise one line for the user.
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace App
