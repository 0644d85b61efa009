#pragma once
#include <memory>
#include <string>

namespace engine {

// An exclusive lock on a file, held until the lock is destroyed or the process ends (also by a
// crash), so that two programs never write the same save at once.
class FileLock {
public:
    struct TakeResult {
        std::unique_ptr<FileLock> lock;
        // Set when another process holds the lock; error then names it.
        bool heldElsewhere = false;
        // Empty on success; otherwise why the lock could not be taken, naming the file.
        std::string error;
    };

    // Creates path if needed and locks it without waiting.
    static TakeResult Take(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    const std::string& Path() const { return path; }

private:
    FileLock(int fd, std::string path) : fd(fd), path(std::move(path)) {}

    int fd;
    std::string path;
};

}  // namespace engine
