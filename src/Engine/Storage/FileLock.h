#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// An advisory lock (flock) on a file, held until this object is destroyed or the process ends, so two
// running copies of the game never write one save at once. A second lock on the same file fails even
// from the same process, because each lock owns its own open file description.
class FileLock {
public:
    enum class Status { Held, InUse, Unavailable };

    FileLock() = default;
    // Creates the file if needed; never blocks. In a read-only folder an existing lock file still works.
    static FileLock Acquire(const std::filesystem::path& file);

    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Status GetStatus() const { return _status; }
    // Why the lock is Unavailable (the file cannot be created or opened).
    const std::string& Problem() const { return _problem; }

private:
    void Release();

    int _fd = -1;
    Status _status = Status::Unavailable;
    std::string _problem;
};

}  // namespace Engine
