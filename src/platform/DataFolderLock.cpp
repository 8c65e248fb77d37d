/*
 * Guards a data folder with flock on a file that stays there between runs, so the lock counts and
 * not the file's existence. The holder writes its process number into the file, and a copy that is
 * turned away reads it for its message. The returned object owns the descriptor, and the lock
 * lasts as long as that object.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder, std::string& why,
                                                        bool& heldByAnother) {
    heldByAnother = false;
    const std::filesystem::path file = folder / "paperdoll.lock";
    // Opened without O_TRUNC, so a second copy does not wipe the holder's number. O_CLOEXEC keeps
    // a program started by exec from inheriting the descriptor and holding the lock on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot create " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because pread and close may change errno.
        const int err = errno;
        char buf[32] = {};
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        ::close(fd);
        heldByAnother = err == EWOULDBLOCK;
        if (heldByAnother) {
            const std::string pid = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
            why = "another copy of the game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                  " is using the data folder " + folder.string();
        } else {
            why = "cannot lock " + file.string() + ": " + std::strerror(err);
        }
        return nullptr;
    }
    // The holder's process number, for the second copy's message.
    const std::string pid = std::to_string(::getpid());
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Only the message of a second copy would miss it.
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing the descriptor releases the lock.
DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
