/*
 * Turns a lock file into an owned object: Take opens it and asks for an exclusive flock, and the
 * destructor closes the descriptor, which releases the lock.
 */
#include "engine/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileLock::TakeResult FileLock::Take(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return {nullptr, false, "cannot open the lock file " + path + ": " + std::strerror(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno before it is examined.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return {nullptr, true, "another program holds the lock file " + path};
        return {nullptr, false, "cannot lock " + path + ": " + std::strerror(why)};
    }
    return {std::unique_ptr<FileLock>(new FileLock(fd, path)), false, ""};
}

FileLock::~FileLock() {
    ::close(fd);
}

}  // namespace engine
