// DataFolderLock: one game per data folder. The first copy holds an exclusive lock on
// "paperdoll.lock" in the folder for as long as it runs (the system drops it when the process
// ends, also on a crash); a second copy on the same folder finds it taken and must not touch
// the player's files.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class DataFolderLock {
public:
    // Takes the lock; null with the reason (naming the other copy's process when known) when
    // the folder is in use or the lock file cannot be made.
    static std::unique_ptr<DataFolderLock> acquire(const std::filesystem::path& folder, std::string& why,
                                                   bool& heldByAnother);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
