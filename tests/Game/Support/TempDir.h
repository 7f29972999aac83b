/*
 * Gives a test its own directory on disk and a helper that writes files into it, tying the
 * directory's life to the object's.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace GameTest {

// A fresh directory under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        // The process id separates test processes running at once, the counter separates objects
        // within one process.
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("lb_game_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // A process that ended early may have left a directory of the same name, since ids are
        // reused.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};

}  // namespace GameTest
