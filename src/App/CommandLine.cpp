#include "App/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace App {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && out >= 0.0;
}

}  // namespace

const char* Usage() {
    return "Usage: lanebreaker [options]\n"
           "  --headless          run with no window and no audio device\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of unscaled time\n"
           "  --seed N            seed the random generator so a run reproduces\n"
           "  --save-dir DIR      keep the save file in DIR\n"
           "  --scene NAME        start in scene NAME instead of the start-up scene\n"
           "  --data-dir DIR      load designer data from DIR instead of assets/data\n"
           "  --check-data        validate the designer data, print a summary and exit\n"
           "  --screenshot FILE   write the last frame as a PNG and exit (with --frames)\n"
           "  --no-frame-cap      draw as fast as possible (no vsync, no 60 fps pacing)\n"
           "  --help              show this help\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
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
        } else if (arg == "--frames") {
            std::int64_t n = 0;
            if (!value(v)) return result;
            if (!ParseNumber(v, n) || n < 0) return result.error = "--frames needs a whole number, got " + v, result;
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v)) return result;
            if (!ParseSeconds(v, s)) return result.error = "--seconds needs a number of seconds, got " + v, result;
            o.seconds = s;
        } else if (arg == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return result;
            if (!ParseNumber(v, n)) return result.error = "--seed needs a whole number, got " + v, result;
            o.seed = n;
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

}  // namespace App
