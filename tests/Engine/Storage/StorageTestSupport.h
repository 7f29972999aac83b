#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::StorageTest {

namespace fs = std::filesystem;

// A fresh directory under the system temp dir, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        _path = fs::temp_directory_path() / ("lb-storage-" + std::to_string(getpid()) + "-" +
                                             std::to_string(counter++) + "-" + std::to_string(ticks));
        fs::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& Path() const { return _path; }
    fs::path operator/(std::string_view name) const { return _path / name; }

private:
    fs::path _path;
};

inline void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs SQL on a database file directly, to build saves the store itself would never write.
inline void ExecSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Keys that would break SQL built by string splicing, or that differ only in bytes easy to lose.
inline std::vector<std::string> AwkwardKeys() {
    using namespace std::string_literals;
    return {
        "plain",
        "it's",
        "say \"hi\"",
        "'; DROP TABLE kv; --",
        "%_*?[]",
        "back\\slash",
        "semi;colon",
        "",
        " ",
        "Plain",
        "plain ",
        "line\nbreak",
        "nul\0inside"s,
        "nul\0other"s,
        "\xC3\xA9t\xC3\xA9 \xE2\x98\x83",
        std::string(2000, 'k'),
    };
}

}  // namespace Engine::StorageTest
