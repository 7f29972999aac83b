// libFuzzer target: each input is the text of one designer data file, given to every file reader
// in turn; the files it depends on are the shipped ones. A crash, a sanitizer report, an exception
// or an error that is not a single short line is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Game/Backend/Data/GameData.h"
#include "Game/Backend/Data/LoadAttacks.h"
#include "Game/Backend/Data/LoadBalls.h"
#include "Game/Backend/Data/LoadBiomes.h"
#include "Game/Backend/Data/LoadEnemies.h"
#include "Game/Backend/Data/LoadExperience.h"
#include "Game/Backend/Data/LoadHitEffects.h"
#include "Game/Backend/Data/LoadLevels.h"
#include "Game/Backend/Data/LoadMetaUpgrades.h"
#include "Game/Backend/Data/LoadPerks.h"
#include "Game/Backend/Data/LoadStatistics.h"
#include "Game/Backend/Data/LoadStatuses.h"
#include "Game/Backend/Gameplay/Configs/Levels/SceneLanes.h"

namespace {

// The known-good data that the readers check references against. It is loaded once and handed out
// as const, so no input can change what a later one sees.
struct Shipped {
    Game::GameData data;
    nlohmann::json balls;  // perks link balls to themselves, so each run gets fresh ones
};

// The function-local static runs its lambda on the first call only, so the disk is read once and
// not for each input. A failed load prints its errors and aborts, since the readers would have
// nothing real to resolve references against.
const Shipped& LoadShipped() {
    static Shipped shipped = [] {
        Shipped s;
        const auto dir = std::filesystem::path(LB_ASSETS_DIR) / "data";
        Game::DataErrors errors;
        if (!Game::GameData::Load(dir, "assets/data", errors, s.data)) {
            for (const auto& line : errors.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
            std::abort();
        }
        s.balls = *Game::JsonReader::ParseFile(dir / "balls.json", "balls.json", errors);
        return s;
    }();
    return shipped;
}

// Aborting is how a finding is reported: libFuzzer treats it as a crash and keeps the input that
// led to it.
void Fail(const char* why, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", why, line.c_str());
    std::abort();
}

// Every line must be one line, and no file may list more than its share.
void CheckLines(const Game::DataErrors& errors) {
    std::map<std::string, int> perFile;
    for (const std::string& line : errors.Lines()) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there
        // and count as control characters. Tabs and newlines are refused, being below 0x20.
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in an error line", line);
        // A line of exactly 4096 bytes still passes. Only the first 200 bytes of a longer one are
        // printed.
        if (line.size() > 4096) Fail("error line too long", line.substr(0, 200));
        // The key is the text before the first colon; a line without one is its own key. Each key
        // may have one line beyond SHOWN_PER_FILE: if that were 20, the 21st line would pass and
        // the 22nd fail.
        if (++perFile[line.substr(0, line.find(':'))] > Game::DataErrors::SHOWN_PER_FILE + 1)
            Fail("more lines than the cap", line);
    }
    // The count may fall short of the listed lines by at most one per file. With 23 lines from 2
    // files, a count of 21 passes and 20 fails. The casts keep the subtraction signed.
    if (errors.Count() < static_cast<int>(errors.Lines().size()) - static_cast<int>(perFile.size()))
        Fail("count below the lines listed", std::to_string(errors.Count()));
}

}  // namespace

// Parses the text once and passes the same root to the readers, each filling a new database in its
// own block, so nothing read by one leaks into the next. They share one error list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Shipped& shipped = LoadShipped();
    const Game::RunContent& run = shipped.data.run;
    const Game::PlayerContent& player = shipped.data.player;
    // A view of the fuzzer's own buffer, which has no terminating zero, so the length must travel
    // with it.
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);

    Game::DataErrors errors;
    const auto json = Game::JsonReader::ParseText(text, "f.json", errors);
    // Text that does not parse skips the readers, but the parse errors still go through
    // CheckLines.
    if (json) {
        const Game::JsonReader root(*json, "f.json", "", errors);
        {
            Game::UpgradeMetaStatisticsConfig config;
            std::vector<Game::MetaStatisticDescriptor> descriptors;
            Game::ReadMetaUpgrades(root, config, descriptors);
        }
        {
            Game::AttackDatabase attacks;
            Game::ReadAttacks(root, attacks);
        }
        {
            Game::EnemyDatabase enemies;
            Game::ReadEnemies(root, run.attacks, enemies);
            Game::CheckEnemyDeathEffects(enemies, player.hitEffects, "", errors);
        }
        {
            Game::LevelDatabase levels;
            Game::ReadLevels(root, run.enemies, Game::SceneLanes::COUNT, levels);
        }
        {
            Game::BiomeDatabase biomes;
            Game::ReadBiomes(root, run.levels, biomes);
        }
        {
            Game::StatusDatabase statuses;
            Game::ReadStatuses(root, statuses);
        }
        {
            Game::StatisticDatabase statistics;
            Game::ReadStatistics(root, statistics);
        }
        {
            Game::ExperienceConfig experience;
            Game::ReadExperience(root, experience);
        }
        {
            Game::HitEffectDatabase effects;
            Game::ReadHitEffects(root, player.statuses, effects);
        }
        {
            Game::BallDatabase balls;
            Game::ReadBalls(root, player.hitEffects, balls);
        }
        {
            // Errors from rereading the shipped balls go to a list of their own, so they do not
            // mix with those caused by the input.
            Game::DataErrors ballErrors;
            Game::BallDatabase balls;
            Game::ReadBalls(Game::JsonReader(shipped.balls, "balls.json", "", ballErrors), player.hitEffects, balls);
            Game::PerkDatabase perks;
            Game::ReadPerks(root, "", player.statuses, player.statistics, balls, run.LevelsPerBiome(), perks);
        }
    }
    // Checked after the last reader, so the cap per file is tested against what they all reported
    // together under f.json.
    CheckLines(errors);
    return 0;
}
