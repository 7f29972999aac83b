#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// One --tap PATH or --key NAME, in the order the command line gives them.
struct InputStepOption {
    bool key = false;
    std::string value;
};

struct Options {
    bool headless = false;
    bool help = false;
    bool checkData = false;
    bool noFrameCap = false;
    bool autoplay = false;
    // Debug mode on from start-up, as the hidden pad switches it on.
    bool debug = false;
    bool fixedClock = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    // Levels the autoplay plays in a row (--runs N, with --autoplay).
    std::optional<int> runs;
    // Window size in points (--window WxH); the back end's phone-like default when unset.
    int windowWidth = 0, windowHeight = 0;
    std::string saveDir;
    std::string scene;
    std::string dataDir;
    std::string screenshot;
    std::vector<InputStepOption> input;
};

struct ParseResult {
    Options options;
    // Empty when the command line is fine; otherwise one line for the user.
    std::string error;
};

// Reads the options; touches nothing. Numbers must be plain decimals in range and values non-empty.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
// What the parser alone cannot check, still before anything is created or run: the start-up scene
// exists, --screenshot can be written and is not combined with --headless. Empty when fine, else
// one line for the user.
std::string CheckOptions(const Options& options, std::span<const std::string_view> sceneNames);
const char* Usage();

}  // namespace App
