/*
 * Runs the built game as a separate process through a shell command and judges it from outside, by
 * its exit status, its captured output and what it leaves on disk. A test that needs files takes a
 * scratch folder, points the run at it, looks for log lines in the output and removes the folder
 * at the end. Where saving matters, the test also opens save.db itself, before or after the run,
 * because a save held by one process cannot be written by another. The command line parser is
 * tested in process, without starting the game.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "App/CommandLine.h"
#include "Support/RunCommand.h"
#include "Engine/Storage/SqliteKeyValueStore.h"

namespace {

using RunResult = TestSupport::CommandResult;

// The arguments are joined on as plain shell text, so a caller must quote any value that is empty
// or contains a space.
RunResult RunGame(const std::string& args) { return TestSupport::RunCommand(std::string(LB_GAME_EXE) + " " + args); }

// Returns a path at which nothing exists yet. A test that needs the folder before the game runs
// has to create it, as the broken data test does.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = TestSupport::FreshDir("e2e-" + name);
    std::filesystem::remove_all(dir);  // the game makes its save folder itself
    return dir;
}

TEST(EndToEnd, FirstLaunchPlaysThenLaterLaunchesOpenTheMenu) {
    const auto dir = FreshDir("routing");
    const std::string args = "--headless --seconds 2 --save-dir " + dir.string();

    // Both runs get the same arguments, so only the save left by the first can make the second
    // open another scene.
    const RunResult first = RunGame(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("[Scene] Loaded Startup"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("[Scene] Loaded Gameplay"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("[Scene] Loaded MainMenu"), std::string::npos) << first.output;

    const RunResult second = RunGame(args);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("[Scene] Loaded MainMenu"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("[Scene] Loaded Gameplay"), std::string::npos) << second.output;

    auto store = Engine::SqliteKeyValueStore::Open(dir / "save.db");
    // The fallback is 0, so a 1 can only have been read from the save.
    EXPECT_EQ(store->GetInt("FirstTry", 0), 1);
    std::filesystem::remove_all(dir);
}

// One command line that must be refused. The arguments are a template that Expand fills in for
// each run, and the message is a fragment the printed line has to contain, not the whole line.
struct BadRun {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique in the table
    // and made of letters, digits and underscores.
    const char* name;
    const char* args;  // DIR: a scratch folder; FILE: a plain file in it
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the
// parameter as raw bytes.
void PrintTo(const BadRun& c, std::ostream* out) {
    *out << c.name;
}

// Fills in the placeholders by plain text search: with the folder /tmp/t, "--save-dir FILE/save"
// becomes "--save-dir /tmp/t/file/save". Capitals matter, so the "dir" in --save-dir is left
// alone, but a new row must not use DIR or FILE inside any other word.
std::string Expand(std::string text, const std::filesystem::path& dir) {
    const std::pair<std::string, std::string> names[] = {{"DIR", dir.string()}, {"FILE", (dir / "file").string()}};
    for (const auto& [from, to] : names) {
        // The search goes on behind the inserted path, so a path that contains the placeholder
        // itself cannot be expanded over and over.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// Creates an empty file, or empties one that is there. The assertion needs a void function and
// leaves only this helper, so the calling test carries on after a failure.
void TouchFile(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

// Every run starts with no save folder: a refused command line must not leave one behind.
const BadRun BAD_RUNS[] = {
    {"UnknownOption", "--bogus --save-dir DIR/save", "unknown option --bogus"},
    {"MissingValue", "--save-dir DIR/save --frames", "option --frames needs a value"},
    {"NegativeFrames", "--frames -3 --save-dir DIR/save", "--frames needs a whole number"},
    {"HexFrames", "--headless --frames 0x10 --save-dir DIR/save", "--frames needs a whole number"},
    {"WordSeconds", "--seconds soon --save-dir DIR/save", "--seconds needs a plain decimal number"},
    {"InfiniteSeconds", "--headless --seconds inf --save-dir DIR/save", "--seconds needs a plain decimal"},
    {"OverflowingSeconds", "--headless --seconds 1e309 --save-dir DIR/save", "--seconds needs a plain decimal"},
    {"EmptyScene", "--headless --frames 1 --scene '' --save-dir DIR/save", "option --scene needs a value"},
    {"EmptyDataDir", "--headless --frames 1 --data-dir '' --save-dir DIR/save", "option --data-dir needs a"},
    {"EmptySaveDir", "--headless --frames 1 --save-dir ''", "option --save-dir needs a value"},
    {"UnknownScene", "--scene Nowhere --headless --save-dir DIR/save", "unknown scene Nowhere"},
    {"ScreenshotWhenHeadless", "--headless --frames 1 --screenshot DIR/shot.png --save-dir DIR/save",
     "cannot be used with --headless"},
    {"ScreenshotIntoMissingFolder", "--frames 1 --screenshot DIR/missing/shot.png --save-dir DIR/save",
     "does not exist"},
    {"SaveDirIsAFile", "--headless --frames 1 --save-dir FILE", "cannot use --save-dir "},
    {"SaveDirUnderAFile", "--headless --frames 1 --save-dir FILE/save", "cannot use --save-dir "},
};

// Adds nothing of its own; it only carries the BadRun parameter, and each table row becomes a
// separate test.
class EndToEndBadRun : public ::testing::TestWithParam<BadRun> {};

TEST_P(EndToEndBadRun, IsRefusedWithOneLineBeforeAnythingIsCreated) {
    const auto dir = TestSupport::FreshDir("bad-run");
    // The FILE rows need a plain file where a folder is expected, so that making a save folder at
    // or below it must fail.
    TouchFile(dir / "file");
    // The default save location points into the scratch folder, so nothing reaches the real one.
    const RunResult r = TestSupport::RunCommand("XDG_DATA_HOME=" + (dir / "xdg").string() + " " +
                                                LB_GAME_EXE + " " + Expand(GetParam().args, dir));
    // Status 2 marks a refused start, as it does for broken designer data; a run that plays ends
    // with 0.
    EXPECT_EQ(r.status, 2) << r.output;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(r.output.rfind("lanebreaker: ", 0), 0u) << r.output;
    // Together with the prefix, a single newline means that no log line was printed before or
    // after the refusal.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save")) << "the save folder was created";
    // Rows such as EmptySaveDir never name DIR/save, so for them this is the check that would
    // catch a folder made in the default place.
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg")) << "the default save folder was created";
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
    std::filesystem::remove_all(dir);
}

// Names each test after its row, so a failure ends in /HexFrames rather than in a row number.
INSTANTIATE_TEST_SUITE_P(EndToEnd, EndToEndBadRun, ::testing::ValuesIn(BAD_RUNS),
                         [](const auto& info) { return std::string(info.param.name); });

// The lines a run logged as warnings or errors.
std::vector<std::string> Problems(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line counts only once its newline is found, so a last piece of output without one is left
    // out.
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = output.substr(start, end - start);
        // The mark has to open the line; the same word further along does not make it a problem.
        if (line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0) lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(EndToEnd, UnusableDefaultSaveLocationPlaysWithoutSavingSayingSoOnce) {
    const auto dir = TestSupport::FreshDir("default-unusable");
    TouchFile(dir / "file");
    // No --save-dir is given, so the game uses its default location, here below a plain file where
    // no folder can be made. An unusable folder named by the player is refused with status 2, but
    // this run must play on and end with 0.
    const RunResult r = TestSupport::RunCommand("XDG_DATA_HOME=" + (dir / "file").string() + " " +
                                                LB_GAME_EXE + " --headless --seconds 2");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[Scene] Loaded Gameplay"), std::string::npos) << r.output;
    const auto problems = Problems(r.output);
    // Ends the test on a wrong count, since the next check reads the first element and the list
    // might be empty.
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_NE(problems[0].find("progress will not be saved"), std::string::npos) << problems[0];
    std::filesystem::remove_all(dir);
}

// Root ignores file permissions, so a run that must meet a read-only folder drops to "nobody".
std::string AsUnprivileged(const std::string& command) {
    // Clearing the groups matters too, since root's extra groups could still grant access. The
    // command must start with a program, not with a VAR=value prefix, because setpriv runs its
    // first plain argument directly.
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " + command : command;
}

TEST(EndToEnd, ReadOnlySaveFolderLoadsTheProgressAndPlaysOn) {
    const auto dir = FreshDir("read-only");
    const std::string args = " --headless --seconds 1 --save-dir " + dir.string();
    // This run, made while the folder can still be written, leaves the progress that the read-only
    // run has to find.
    ASSERT_EQ(RunGame(args).status, 0);
    namespace fs = std::filesystem;
    // The folder can be listed and entered, but nothing new can be created in it, including the
    // side files SQLite uses when writing.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const RunResult r = TestSupport::RunCommand(AsUnprivileged(LB_GAME_EXE + args));
    // Restored before any assertion can end the test, so the folder can be emptied and the save
    // opened again below.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[Scene] Loaded MainMenu"), std::string::npos)
        << "the progress was not loaded\n" << r.output;
    const auto problems = Problems(r.output);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_NE(problems[0].find("progress will not be saved"), std::string::npos) << problems[0];
    EXPECT_EQ(Engine::SqliteKeyValueStore::Open(dir / "save.db")->GetInt("FirstTry", 0), 1);
    fs::remove_all(dir);
}

// The test holds the save open as the first game; the executable is the second.
TEST(EndToEnd, SecondGameOnOneSaveFolderPlaysWithoutSaving) {
    const auto dir = FreshDir("two-games");
    // The folder does not exist yet, so a persistent store here also shows that Open creates it.
    auto first = Engine::SqliteKeyValueStore::Open(dir / "save.db");
    ASSERT_TRUE(first->IsPersistent());

    const RunResult r = RunGame("--headless --seconds 1 --save-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.output;
    const auto problems = Problems(r.output);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_NE(problems[0].find("in use by another running copy of the game"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[0].find("progress will not be saved"), std::string::npos) << problems[0];

    // The first game must still be able to save after the second has come and gone, so a value is
    // written, flushed and then read back through a new store.
    first->SetInt("mine", 1);
    first->Flush();
    EXPECT_FALSE(first->HasUnflushedChanges());
    // Releases the save before it is opened again; while it is held, another opener cannot save to
    // it.
    first.reset();
    auto after = Engine::SqliteKeyValueStore::Open(dir / "save.db");
    EXPECT_EQ(after->GetInt("mine", 0), 1);
    EXPECT_FALSE(after->HasKey("FirstTry")) << "the second game wrote to the save";
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, ParsesEveryOption) {
    // The list starts with the first option; the program's own name is not part of it.
    const App::ParseResult r = App::ParseCommandLine({"--headless", "--frames", "120", "--seconds", "2.5", "--seed",
                                                      "7", "--save-dir", "/tmp/x", "--scene", "Sandbox",
                                                      "--data-dir", "d", "--screenshot", "s.png", "--check-data",
                                                      "--no-frame-cap"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    // The value is dereferenced, so it must be set; the assertion on the error above ends the test
    // first if parsing failed.
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.saveDir, "/tmp/x");
    EXPECT_EQ(r.options.scene, "Sandbox");
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_TRUE(r.options.checkData);
    EXPECT_TRUE(r.options.noFrameCap);
    EXPECT_FALSE(App::ParseCommandLine({"--headless"}).options.noFrameCap) << "frames are paced by default";
}

}  // namespace

namespace {

TEST(EndToEnd, CheckDataSummarisesTheShippedData) {
    const RunResult r = RunGame("--check-data");
    ASSERT_EQ(r.status, 0) << r.output;
    // The totals describe the shipped data, so adding a biome or a level means changing this text
    // as well.
    EXPECT_NE(r.output.find("Designer data in assets/data is valid: 3 biomes, 15 levels"), std::string::npos)
        << r.output;
}

TEST(EndToEnd, BrokenDesignerDataStopsStartUpNamingFileAndField) {
    const auto dir = FreshDir("data");
    // FreshDir has removed the folder, so it is made again to receive the copy.
    std::filesystem::create_directories(dir);
    // Copying a folder onto an existing one copies its contents, so experience.json lands directly
    // in the scratch folder and not in a data folder below it.
    std::filesystem::copy(std::filesystem::path(LB_ASSETS_DIR) / "data", dir,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Break one field: experience thresholds must be numbers.
    {
        std::FILE* f = std::fopen((dir / "experience.json").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("{ \"experiences\": [10, \"twenty\", 30] }\n", f);
        // The text may still sit in a buffer; closing writes it out before the game process reads
        // the file.
        std::fclose(f);
    }
    const RunResult r = RunGame("--check-data --data-dir " + dir.string());
    EXPECT_EQ(r.status, 2) << r.output;
    // Positions count from 0, so the second entry, "twenty", is reported as experiences[1].
    EXPECT_NE(r.output.find(dir.string() + "/experience.json: experiences[1]"), std::string::npos) << r.output;
    // An ordinary start must refuse the same data before it loads a scene, not only the run that
    // was asked to check it.
    const RunResult game = RunGame("--headless --frames 1 --data-dir " + dir.string());
    EXPECT_EQ(game.status, 2) << game.output;
    EXPECT_EQ(game.output.find("[Scene] Loaded"), std::string::npos) << game.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
