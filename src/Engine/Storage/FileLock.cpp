/*
 * Takes an exclusive flock without waiting and ties it to an object's lifetime. Acquire returns
 * failures as a status: InUse when another holder has the lock, Unavailable with a message
 * otherwise. Moves hand over the descriptor, so a single object closes it.
 */
#include "Engine/Storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {

FileLock FileLock::Acquire(const std::filesystem::path& file) {
    FileLock lock;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Locking needs no write access, so a read-only descriptor will do when the file exists but
    // cannot be opened for writing.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        lock._problem = "cannot open lock file " + file.string() + ": " + std::strerror(errno);
        return lock;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first because close may overwrite errno, which decides the status below.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            lock._status = Status::InUse;
        } else {
            lock._problem = "cannot lock " + file.string() + ": " + std::strerror(error);
        }
        return lock;
    }
    lock._fd = fd;
    lock._status = Status::Held;
    return lock;
}

FileLock::~FileLock() {
    Release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)),
      _status(std::exchange(other._status, Status::Unavailable)),
      _problem(std::move(other._problem)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // Drops the lock already held here; overwriting _fd first would leak it.
        Release();
        _fd = std::exchange(other._fd, -1);
        _status = std::exchange(other._status, Status::Unavailable);
        _problem = std::move(other._problem);
    }
    return *this;
}

void FileLock::Release() {
    // Closing the only descriptor of the open file description drops the lock.
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

}  // namespace Engine
