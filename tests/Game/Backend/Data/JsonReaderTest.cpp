/*
 * Checks the JSON layer beneath the data loaders: parsing text or a file, then reading typed
 * fields within a range. A problem becomes a line in DataErrors, made of the file name, the path
 * to the value and the message, rather than an exception or a silently altered number. Most rows
 * go through the Read helper, which parses, runs an optional reader callback and returns the
 * collected lines. The last test calls ParseFile on real file system entries instead.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/DataFileParser.h"
#include "Game/Backend/Data/JsonReader.h"
#include "Game/Support/TempDir.h"

namespace {

using Game::DataErrors;
using Game::JsonReader;

// Parses `text` as f.json and reads it with `read`; the error lines.
std::vector<std::string> Read(const std::string& text,
                              const std::function<void(const JsonReader&)>& read = {}) {
    DataErrors errors;
    auto json = JsonReader::ParseText(text, "f.json", errors);
    // The callback runs only if parsing succeeded and one was given. Without a callback, the
    // returned lines come from the parsing step alone.
    if (json && read) read(JsonReader(*json, "f.json", "", errors));
    return errors.Lines();
}

TEST(JsonReaderTest, IntegersOutsideTheirRangeAreReportedNotNarrowed) {
    const struct {
        const char* json;
        Game::IntRange range;
        std::string expected;
        // What Int must return along with the error: the nearest bound of the range. So 2147483647
        // read with {0, 999} gives 999, and 0 read with {1, 1000} gives 1. An empty range stands
        // for the limits of int.
        int read;
    } cases[] = {
        {"4294967308", {}, "f.json: v: must be at most 2147483647", INT_MAX},  // narrowed to 12 before
        {"-4294967308", {}, "f.json: v: must be -2147483648 or more", INT_MIN},
        {"18446744073709551615", {}, "f.json: v: must be at most 2147483647", INT_MAX},
        {"2147483647", {0, 999}, "f.json: v: must be at most 999", 999},
        {"0", {1, 1000}, "f.json: v: must be 1 or more", 1},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(Read(std::string("{\"v\": ") + c.json + "}",
                       [&](const JsonReader& r) { value = r.Int("v", c.range); }),
                  std::vector<std::string>{c.expected})
            << c.json;
        EXPECT_EQ(value, c.read) << c.json;
    }
    int value = 0;
    // The lower limit itself is accepted: -2147483648 comes back as INT_MIN with no error line.
    EXPECT_TRUE(Read(R"({"v": -2147483648})", [&](const JsonReader& r) { value = r.Int("v", 5); }).empty());
    EXPECT_EQ(value, INT_MIN);
}

TEST(JsonReaderTest, NumbersBeyondAFloatAreReportedNotInfinite) {
    const struct {
        const char* json;
        Game::FloatRange range;
        std::string expected;
    } cases[] = {
        {"1e39", {}, "f.json: v: must be at most 3.40282347e+38"},
        {"-1e300", {}, "f.json: v: must be -3.40282347e+38 or more"},
        {"0", Game::DataFields::POSITIVE, "f.json: v: must be above 0"},
        {"1000.5", Game::DataFields::PERCENT, "f.json: v: must be at most 1000"},
    };
    for (const auto& c : cases) {
        float value = 0.0f;
        EXPECT_EQ(Read(std::string("{\"v\": ") + c.json + "}",
                       [&](const JsonReader& r) { value = r.Float("v", 1.0f, c.range); }),
                  std::vector<std::string>{c.expected})
            << c.json;
        // A plain conversion of 1e39 to float would overflow, as the largest float is about
        // 3.4e38. An error is not enough: the value handed back must be finite as well.
        EXPECT_TRUE(std::isfinite(value)) << c.json;
    }
    std::vector<float> list;
    EXPECT_EQ(Read(R"({"values": [1, 1e39, 2]})", [&](const JsonReader& r) { list = r.FloatList("values"); }),
              std::vector<std::string>{"f.json: values[1]: must be at most 3.40282347e+38"});
    // The oversized entry keeps its place in the list, so later entries do not shift; at() would
    // throw if the list came back too short.
    EXPECT_TRUE(std::isfinite(list.at(1)));
}

TEST(JsonReaderTest, TextTheLibraryWouldThrowOnOrReadSilentlyIsOneLine) {
    // These cases pass no callback, so the parser itself must find the problem and its path. In
    // the broken text the seven bytes end after the open bracket, which is why the error is placed
    // at byte 8, just past the end.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    } cases[] = {
        // The library throws out_of_range (406) here, past the reader's error path.
        {"number beyond a double",
         R"({"experiences": [10, 1e309, 20]})",
         {"f.json: experiences[1]: number \"1e309\" is too large"}},
        {"number beyond a double as a field",
         R"({"a": {"b": -1e400}})",
         {"f.json: a.b: number \"-1e400\" is too large"}},
        {"field written twice",
         R"({"p": [{"id": "x", "n": 1}, {"id": "y", "n": 1, "n": 2}]})",
         {"f.json: p[1] \"y\": duplicate field \"n\""}},
        {"top-level field written twice", R"({"p": 1, "q": 2, "p": 3})", {"f.json: duplicate field \"p\""}},
        {"not JSON", R"({"p": [)", {"f.json: not valid JSON (byte 8)"}},
        {"empty", "", {"f.json: is empty"}},
        {"only white space", " \n\t\r\n", {"f.json: is empty"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.text), c.expected) << c.name;
}

TEST(JsonReaderTest, NestingDeeperThanAnyDataFileIsRefused) {
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    const auto lines = Read(deep);
    ASSERT_EQ(lines.size(), 1u);
    std::string path;
    // The path names the first array beyond the limit: 64 steps of [0] lead to the 65th level. The
    // loop follows MAX_DEPTH but the expected message spells out 64, so changing the constant
    // means changing that text too.
    for (int i = 0; i < Game::DataFileParser::MAX_DEPTH; ++i) path += "[0]";
    EXPECT_EQ(lines[0], "f.json: " + path + ": nested deeper than 64 levels");
    // Exactly MAX_DEPTH levels must still parse, which fixes the limit as inclusive.
    const std::string fine =
        std::string(Game::DataFileParser::MAX_DEPTH, '[') + std::string(Game::DataFileParser::MAX_DEPTH, ']');
    EXPECT_TRUE(Read(fine).empty());
}

TEST(JsonReaderTest, SomethingOtherThanAFileSaysWhatItIs) {
    GameTest::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "dir.json");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo.json").c_str(), 0600), 0);  // opening it would wait for a writer
    // Links are followed: this one is judged as the device it points to, and the dangling one
    // below counts as missing because its target does not exist.
    std::filesystem::create_symlink("/dev/null", dir.Path() / "device.json");
    std::filesystem::create_symlink(dir.Path() / "nowhere.json", dir.Path() / "dangling.json");
    dir.Write("empty.json", "");
    const struct {
        const char* file;
        std::string expected;
    } cases[] = {
        {"missing.json", "missing.json: is missing"},
        {"dangling.json", "dangling.json: is missing"},
        {"dir.json", "dir.json: is a directory, not a data file"},
        {"fifo.json", "fifo.json: is not a regular file"},
        {"device.json", "device.json: is not a regular file"},
        {"empty.json", "empty.json: is empty"},
    };
    for (const auto& c : cases) {
        DataErrors errors;
        // Opening the pipe would block the whole test run, so ParseFile has to check the kind of
        // entry before it opens anything.
        EXPECT_FALSE(JsonReader::ParseFile(dir.Path() / c.file, c.file, errors)) << c.file;
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{c.expected}) << c.file;
    }
}

}  // namespace
