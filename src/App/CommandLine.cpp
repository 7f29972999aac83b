/*
 * Turns the program's arguments into an Options value in two stages. ParseCommandLine walks the
 * arguments once, using the strict number parsers here, and stops at the first mistake.
 * CheckOptions then looks at the finished options for combinations that clash, scene names that
 * are not in the list and screenshot paths that cannot be written. Neither stage prints or exits:
 * a problem comes back as one line of text and an empty string means fine, so the caller should
 * look at the parse error before using the options.
 */
#include "App/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "Engine/Input/KeyNames.h"

namespace App {
namespace {

// The longest --seconds accepted: far beyond any real run, and its frame count still fits.
constexpr double MAX_SECONDS = 1e9;
// Window sides accepted, in points: from a tiny test window to beyond any real display.
constexpr int MIN_WINDOW_SIDE = 64;
constexpr int MAX_WINDOW_SIDE = 8192;
// Levels the autoplay may play in one process: beyond any soak test anybody waits for.
constexpr int MAX_RUNS = 10000;

// Compares with '0' and '9' directly, so the locale plays no part. Empty text is refused here,
// which also refuses a missing side in "x1920" or "5.".
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits only: no sign, no space, no hex or other base.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    // This check must come first: from_chars itself accepts a leading minus for signed types, so
    // "-5" would otherwise parse.
    if (!AllDigits(text)) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Overflow shows up in ec: "99999999999" is all digits but does not fit a 32-bit int, so the
    // result is false and out keeps its old value.
    return ec == std::errc() && ptr == text.data() + text.size();
}

// A plain decimal ("12", "2.5"): no exponent, no inf or nan, no hex, no sign, nothing around it.
bool ParseSeconds(const std::string& text, double& out) {
    const std::string_view view(text);
    const auto dot = view.find('.');
    // Digits are needed on both sides of a dot, so ".5" and "5." fail. "1.2.3" fails too, because
    // the part after the first dot, "2.3", is not all digits.
    const bool plain = dot == std::string_view::npos
                           ? AllDigits(view)
                           : AllDigits(view.substr(0, dot)) && AllDigits(view.substr(dot + 1));
    if (!plain) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
    // The upper limit is tested after out is written: "2000000000" returns false yet leaves 2e9 in
    // out. Callers must use out only on true.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out) && out <= MAX_SECONDS;
}

// "1080x1920": two whole numbers in range joined by one x.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first lowercase x. "1080x1920" gives 1080 and 1920, while in "10x20x30" the
    // second part is "20x30", which ParseWhole refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    if (!ParseWhole(text.substr(0, x), width) || !ParseWhole(text.substr(x + 1), height)) return false;
    // Both limits are inclusive. The sides have already been written by now, so a false result can
    // leave numbers in width and height.
    return width >= MIN_WINDOW_SIDE && width <= MAX_WINDOW_SIDE && height >= MIN_WINDOW_SIDE &&
           height <= MAX_WINDOW_SIDE;
}

// The match is exact, including upper and lower case.
bool IsKnownScene(const std::string& name, std::span<const std::string_view> sceneNames) {
    return std::find(sceneNames.begin(), sceneNames.end(), name) != sceneNames.end();
}

// The separator goes in front of each name but the first: "A" and "B" give "A, B", and no names
// give an empty string.
std::string JoinNames(std::span<const std::string_view> names) {
    std::string joined;
    for (std::string_view name : names) joined += (joined.empty() ? "" : ", ") + std::string(name);
    return joined;
}

}  // namespace

// The limits and defaults in this text are typed by hand, so a change to MAX_RUNS, for one, has to
// be repeated here and in the parser's error message.
const char* Usage() {
    return "Usage: lanebreaker [options]\n"
           "  --headless          run with no window and no audio device\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of unscaled time (a plain decimal such as 2.5)\n"
           "  --seed N            seed the random generator so a run reproduces\n"
           "  --save-dir DIR      keep the save file in DIR\n"
           "  --scene NAME        start in scene NAME instead of the start-up scene\n"
           "  --data-dir DIR      load designer data from DIR instead of assets/data\n"
           "  --check-data        validate the designer data, print a summary and exit\n"
           "  --screenshot FILE   write the last frame as a PNG and exit (with --frames; needs a window)\n"
           "  --no-frame-cap      draw as fast as possible (no vsync, no 60 fps pacing)\n"
           "  --fixed-clock       advance exactly 1/60 s of play per frame in a window too, as --headless\n"
           "                      does: the same seed and input draw the same frames\n"
           "  --tap PATH          tap the control at scene path PATH once it is shown (repeatable; in order\n"
           "                      with --key; the run fails if one never could be tapped)\n"
           "  --key NAME          press key NAME (Escape, Return, Space, Tab, Left, A, 1, F1...) in that order\n"
           "  --autoplay          play by itself through the touch input; print a summary line when the run ends\n"
           "  --runs N            with --autoplay: play N levels in a row (1 to 10000), one summary line each\n"
           "  --window WxH        open a window of W x H points (default 540x960)\n"
           "  --debug             start with debug mode on (the debug tools in every scene)\n"
           "  --help              show this help\n";
}

// The first element is already read as an option, so the program name must not be in args. On an
// error the options read so far stay in the result. A repeated option overwrites its earlier
// value, except --tap and --key, which append to one list so their order is kept. --help does not
// stop the parsing, so a later mistake is still reported.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty value would quietly mean the default (the real save folder, say): refuse it.
        auto value = [&](std::string& out) {
            // A following argument that starts with "--" counts as a missing value, so "--save-dir
            // --headless" is an error and does not create a folder called --headless. A single
            // dash passes here; "--frames -5" is refused later by ParseWhole.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = "option " + arg + " needs a value";
                return false;
            }
            // Moving i forward consumes the value, so the loop does not read it again as an
            // option.
            out = args[++i];
            if (out.empty()) result.error = "option " + arg + " needs a value, got an empty one";
            return !out.empty();
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--check-data") {
            o.checkData = true;
        } else if (arg == "--no-frame-cap") {
            o.noFrameCap = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--debug") {
            o.debug = true;
        } else if (arg == "--fixed-clock") {
            o.fixedClock = true;
        } else if (arg == "--tap") {
            if (!value(v)) return result;
            o.input.push_back({false, v});
        } else if (arg == "--key") {
            if (!value(v)) return result;
            // The name is only checked here; it is stored as text, in the same list as the taps.
            if (!Engine::KeyFromName(v)) {
                result.error = "--key needs a key name such as Escape, Return, Space, Left, A, 1 or F1, got " + v;
                return result;
            }
            o.input.push_back({true, v});
        } else if (arg == "--frames") {
            std::int64_t n = 0;
            if (!value(v)) return result;
            // The comma operator sets the error first and then yields result as the value to
            // return. Zero is accepted, and differs from leaving the option out because frames is
            // an optional.
            if (!ParseWhole(v, n))
                return result.error = "--frames needs a whole number of frames, got " + v, result;
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v)) return result;
            if (!ParseSeconds(v, s)) {
                result.error = "--seconds needs a plain decimal number of seconds up to 1000000000, got " + v;
                return result;
            }
            o.seconds = s;
        } else if (arg == "--seed") {
            // Unsigned 64-bit, so seeds up to 18446744073709551615 fit.
            std::uint64_t n = 0;
            if (!value(v)) return result;
            if (!ParseWhole(v, n)) return result.error = "--seed needs a whole number, got " + v, result;
            o.seed = n;
        } else if (arg == "--runs") {
            int n = 0;
            if (!value(v)) return result;
            // "0" is all digits and parses, so the lower limit needs its own test.
            if (!ParseWhole(v, n) || n < 1 || n > MAX_RUNS)
                return result.error = "--runs needs a whole number of levels from 1 to 10000, got " + v, result;
            o.runs = n;
        } else if (arg == "--window") {
            if (!value(v)) return result;
            if (!ParseWindowSize(v, o.windowWidth, o.windowHeight)) {
                // "1080x20" fails on its height after both sides were written. Zeroing them
                // restores the value that means no size was given.
                o.windowWidth = o.windowHeight = 0;
                result.error = "--window needs a size such as 1080x1920, each side from 64 to 8192, got " + v;
                return result;
            }
        } else if (arg == "--save-dir") {
            if (!value(o.saveDir)) return result;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return result;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return result;
        } else {
            result.error = "unknown option " + arg + " (see --help)";
            return result;
        }
    }
    return result;
}

std::string CheckOptions(const Options& options, std::span<const std::string_view> sceneNames) {
    namespace fs = std::filesystem;
    // Tests whether --runs was given at all, not its number.
    if (options.runs && !options.autoplay) return "--runs needs --autoplay";
    // An empty name means the start-up scene and needs no check.
    if (!options.scene.empty() && !IsKnownScene(options.scene, sceneNames)) {
        return "unknown scene " + options.scene + " (scenes: " + JoinNames(sceneNames) + ")";
    }
    if (!options.screenshot.empty()) {
        // A headless run has no frame to write; finding that out after the whole run helps nobody.
        if (options.headless) return "--screenshot needs a window, so it cannot be used with --headless";
        const fs::path file(options.screenshot);
        // A bare "shot.png" has an empty parent path, which is not a directory, so the current
        // folder is tested in its place. For "out/shot.png" the folder is "out".
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        std::error_code ec;
        // The overload with an error code does not throw; a folder that cannot be examined counts
        // as not existing.
        if (!fs::is_directory(folder, ec)) {
            return "--screenshot " + options.screenshot + ": the folder " + folder.string() +
                   " does not exist";
        }
        // Only a folder is refused; the path of an existing file passes.
        if (fs::is_directory(file, ec))
            return "--screenshot " + options.screenshot + " is a folder, not a file";
    }
    return {};
}

}  // namespace App
