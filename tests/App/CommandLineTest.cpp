/*
 * Checks command-line handling in its two stages. ParseCommandLine judges the arguments by
 * themselves and returns options or an error; CheckOptions then judges the parsed options against
 * the scene list and the file system and returns an error text, empty when all is well. Each stage
 * has a table of refused inputs that drives a parameterised test, and plain tests cover what must
 * be accepted. Limits are tested from both sides, so changing one means editing a refused row and
 * an accepted value together.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "App/CommandLine.h"
#include "Support/RunCommand.h"

namespace {

// One refused argument list. The name becomes part of the test's name, so it has to be unique in
// its table and made of letters and digits.
struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // part of the one line the user sees
};

// GoogleTest finds this overload by argument type and prints the case name in failure reports
// instead of the raw bytes of the struct.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.name;
}

// An absent or empty value gives "needs a value", while a present but malformed one gives the
// option's own message. A following option does not count as a value, so "--frames --headless"
// lacks one, yet "--frames -3" has the value -3 and fails as a number. The range rows sit one step
// outside the limits: 1000000001 seconds, 0 and 10001 runs, and window sides of 63 and 8193.
const BadLine BAD_LINES[] = {
    {"SecondsInfinite", {"--seconds", "inf"}, "--seconds needs a plain decimal number"},
    {"SecondsInfinity", {"--seconds", "infinity"}, "--seconds needs a plain decimal number"},
    {"SecondsNan", {"--seconds", "nan"}, "--seconds needs a plain decimal number"},
    {"SecondsOverflowing", {"--seconds", "1e309"}, "--seconds needs a plain decimal number"},
    {"SecondsExponent", {"--seconds", "1e3"}, "--seconds needs a plain decimal number"},
    {"SecondsHex", {"--seconds", "0x10"}, "--seconds needs a plain decimal number"},
    {"SecondsHexFloat", {"--seconds", "0x1p4"}, "--seconds needs a plain decimal number"},
    {"SecondsNegative", {"--seconds", "-1"}, "--seconds needs a plain decimal number"},
    {"SecondsPlusSign", {"--seconds", "+5"}, "--seconds needs a plain decimal number"},
    {"SecondsLeadingSpace", {"--seconds", " 5"}, "--seconds needs a plain decimal number"},
    {"SecondsTrailingJunk", {"--seconds", "5s"}, "--seconds needs a plain decimal number"},
    {"SecondsTrailingDot", {"--seconds", "5."}, "--seconds needs a plain decimal number"},
    {"SecondsTooLong", {"--seconds", "1000000001"}, "up to 1000000000"},
    {"SecondsEmpty", {"--seconds", ""}, "option --seconds needs a value"},
    {"FramesHex", {"--frames", "0x10"}, "--frames needs a whole number"},
    {"FramesNegative", {"--frames", "-3"}, "--frames needs a whole number"},
    {"FramesNegativeZero", {"--frames", "-0"}, "--frames needs a whole number"},
    {"FramesPlusSign", {"--frames", "+3"}, "--frames needs a whole number"},
    {"FramesFraction", {"--frames", "2.5"}, "--frames needs a whole number"},
    {"FramesOverflowing", {"--frames", "99999999999999999999"}, "--frames needs a whole number"},
    {"FramesMissing", {"--frames"}, "option --frames needs a value"},
    {"FramesFollowedByOption", {"--frames", "--headless"}, "option --frames needs a value"},
    {"SeedNegative", {"--seed", "-1"}, "--seed needs a whole number"},
    {"SeedHex", {"--seed", "0x10"}, "--seed needs a whole number"},
    {"SeedTrailingJunk", {"--seed", "7 "}, "--seed needs a whole number"},
    {"RunsZero", {"--runs", "0"}, "--runs needs a whole number of levels from 1 to 10000, got 0"},
    {"RunsTooMany", {"--runs", "10001"}, "--runs needs a whole number of levels from 1 to 10000"},
    {"RunsNegative", {"--runs", "-2"}, "--runs needs a whole number of levels"},
    {"RunsFraction", {"--runs", "1.5"}, "--runs needs a whole number of levels"},
    {"RunsOverflowing", {"--runs", "99999999999"}, "--runs needs a whole number of levels"},
    {"RunsMissing", {"--runs"}, "option --runs needs a value"},
    {"EmptyScene", {"--scene", ""}, "option --scene needs a value, got an empty one"},
    {"EmptyDataDir", {"--data-dir", ""}, "option --data-dir needs a value, got an empty one"},
    {"EmptySaveDir", {"--save-dir", ""}, "option --save-dir needs a value, got an empty one"},
    {"EmptyScreenshot", {"--screenshot", ""}, "option --screenshot needs a value, got an empty one"},
    {"WindowWithoutX", {"--window", "1080"}, "--window needs a size such as 1080x1920"},
    {"WindowTwoXs", {"--window", "10x10x10"}, "--window needs a size such as 1080x1920"},
    {"WindowNegative", {"--window", "-540x960"}, "--window needs a size such as 1080x1920"},
    {"WindowMissingHeight", {"--window", "540x"}, "--window needs a size such as 1080x1920"},
    {"WindowTooSmall", {"--window", "63x960"}, "each side from 64 to 8192"},
    {"WindowTooLarge", {"--window", "540x8193"}, "each side from 64 to 8192"},
    {"WindowOverflowing", {"--window", "99999999999x960"}, "--window needs a size such as 1080x1920"},
    {"WindowUpperCaseX", {"--window", "540X960"}, "--window needs a size such as 1080x1920"},
    {"WindowMissing", {"--window"}, "option --window needs a value"},
    {"UnknownOption", {"--bogus"}, "unknown option --bogus"},
    {"TapMissing", {"--tap"}, "option --tap needs a value"},
    {"TapEmpty", {"--tap", ""}, "option --tap needs a value, got an empty one"},
    {"KeyUnknown", {"--key", "Esc"}, "--key needs a key name such as Escape"},
    {"KeyWrongCase", {"--key", "escape"}, "--key needs a key name such as Escape"},
    {"KeyEmpty", {"--key", ""}, "option --key needs a value, got an empty one"},
};

class CommandLineBad : public ::testing::TestWithParam<BadLine> {};

// The message only has to occur somewhere in the error, so the wording around it may change. The
// newline check keeps the refusal to a single line.
TEST_P(CommandLineBad, IsRefusedWithOneLine) {
    const App::ParseResult r = App::ParseCommandLine(GetParam().args);
    EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
}

// Names each test after its row, so a failure shows which input was accepted or worded
// differently, not just an index.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineBad, ::testing::ValuesIn(BAD_LINES),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the table above: values at or inside the limits must parse without an error
// and arrive unchanged.
TEST(CommandLine, AcceptsPlainNumbersInRange) {
    struct Good {
        std::vector<std::string> args;
        double seconds;
    };
    // Leading and trailing zeros are allowed, so "007.50" reads as 7.5. The last value is the
    // inclusive maximum, one below the refused 1000000001.
    for (const Good& good : {Good{{"--seconds", "0"}, 0.0}, Good{{"--seconds", "2.5"}, 2.5},
                             Good{{"--seconds", "360000"}, 360000.0}, Good{{"--seconds", "007.50"}, 7.5},
                             Good{{"--seconds", "1000000000"}, 1e9}}) {
        const App::ParseResult r = App::ParseCommandLine(good.args);
        // Stops the test on a refused line, because the next line dereferences `seconds`, which
        // needs a parsed value.
        ASSERT_TRUE(r.error.empty()) << good.args[1] << ": " << r.error;
        EXPECT_DOUBLE_EQ(*r.options.seconds, good.seconds) << good.args[1];
    }
    // Zero frames is a valid count, though "-0" is refused. The seed is 2^64 - 1, the largest
    // unsigned 64-bit value, so parsing it through a signed or floating-point type would fail
    // here.
    const App::ParseResult r =
        App::ParseCommandLine({"--frames", "0", "--seed", "18446744073709551615", "--window", "1080x1920"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.frames, 0);
    EXPECT_EQ(r.options.seed, 18446744073709551615u);
    EXPECT_EQ(r.options.windowWidth, 1080);
    EXPECT_EQ(r.options.windowHeight, 1920);
    // Both window limits are inclusive: 64 and 8192 pass, while 63 and 8193 are refused above.
    for (const char* edge : {"64x64", "8192x8192"})
        EXPECT_TRUE(App::ParseCommandLine({"--window", edge}).error.empty()) << edge;
    // Covers both ends of the allowed range, 1 and 10000, and a value between them.
    for (int runs : {1, 3, 10000}) {
        const App::ParseResult parsed = App::ParseCommandLine({"--autoplay", "--runs", std::to_string(runs)});
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(parsed.options.runs, runs);
    }
    // Without --runs the option stays unset rather than holding a number.
    EXPECT_FALSE(App::ParseCommandLine({"--autoplay"}).options.runs) << "one run unless asked";
}

// Taps and key presses are kept in the order given, whichever option says them.
TEST(CommandLine, KeepsTapsAndKeysInOrder) {
    // The unrelated --fixed-clock sits between a tap and a key press to show that other options do
    // not disturb the order.
    const App::ParseResult r = App::ParseCommandLine(
        {"--tap", "MenuCanvas/Upgrades", "--fixed-clock", "--key", "Escape", "--tap", "MenuCanvas/Play"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.fixedClock);
    // Must be fatal, since the lines below index three entries.
    ASSERT_EQ(r.options.input.size(), 3u);
    // `key` tells the two kinds apart: false for a tap, true for a key press.
    EXPECT_FALSE(r.options.input[0].key);
    EXPECT_EQ(r.options.input[0].value, "MenuCanvas/Upgrades");
    EXPECT_TRUE(r.options.input[1].key);
    EXPECT_EQ(r.options.input[1].value, "Escape");
    EXPECT_FALSE(r.options.input[2].key);
    EXPECT_EQ(r.options.input[2].value, "MenuCanvas/Play");
}

// Checks that need the scene list or the file system, made before anything is created or run.
struct BadCombination {
    const char* name;
    std::vector<std::string> args;  // "DIR" stands for a scratch folder that exists
    const char* message;
};

void PrintTo(const BadCombination& c, std::ostream* out) {
    *out << c.name;
}

// These lines parse without an error and are refused only by CheckOptions. "--runs 3", for
// example, is a valid number, but it is of no use without --autoplay.
const BadCombination BAD_COMBINATIONS[] = {
    {"UnknownScene", {"--scene", "NoSuch"}, "unknown scene NoSuch (scenes: Startup, Sandbox)"},
    {"SceneNamesAreExact", {"--scene", "sandbox"}, "unknown scene sandbox"},
    {"ScreenshotWhenHeadless",
     {"--headless", "--frames", "1", "--screenshot", "DIR/shot.png"},
     "--screenshot needs a window, so it cannot be used with --headless"},
    {"ScreenshotIntoMissingFolder",
     {"--frames", "1", "--screenshot", "DIR/missing/shot.png"},
     "missing does not exist"},
    {"ScreenshotOntoAFolder", {"--frames", "1", "--screenshot", "DIR"}, "is a folder, not a file"},
    {"RunsWithoutAutoplay", {"--headless", "--runs", "3"}, "--runs needs --autoplay"},
};

class CommandLineBadCombination : public ::testing::TestWithParam<BadCombination> {};

// The order matters: the unknown-scene message lists the names as they stand here.
constexpr std::array<std::string_view, 2> SCENES = {"Startup", "Sandbox"};

TEST_P(CommandLineBadCombination, IsRefusedWithOneLine) {
    const auto dir = TestSupport::FreshDir("options");
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args) {
        // Swaps the three-letter prefix for the real folder, so "DIR/shot.png" becomes that folder
        // plus "/shot.png" and a bare "DIR" becomes the folder itself.
        if (arg.rfind("DIR", 0) == 0) arg = dir.string() + arg.substr(3);
    }
    const App::ParseResult parsed = App::ParseCommandLine(args);
    // Proves that the refusal below comes from CheckOptions and not from the parser.
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const std::string error = App::CheckOptions(parsed.options, SCENES);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineBadCombination, ::testing::ValuesIn(BAD_COMBINATIONS),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against checks that refuse too much: no arguments at all, a known scene, runs together
// with autoplay, and a screenshot file that does not exist yet in a folder that does.
TEST(CommandLine, ChecksPassForWorkableOptions) {
    const auto dir = TestSupport::FreshDir("options-ok");
    // The first element spells out its type because the braced lists after it give the compiler
    // nothing to deduce one from.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{},
          {"--scene", "Sandbox", "--headless"},
          {"--headless", "--autoplay", "--runs", "3"},
          {"--frames", "2", "--screenshot", (dir / "shot.png").string()}}) {
        const App::ParseResult parsed = App::ParseCommandLine(args);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(App::CheckOptions(parsed.options, SCENES), "");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
