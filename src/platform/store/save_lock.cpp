#include "platform/store/save_lock.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace sb::store_detail {

SaveLock::~SaveLock() {
#ifndef __EMSCRIPTEN__
    if (fd_ >= 0) close(fd_);
#endif
}

#ifdef __EMSCRIPTEN__
// A browser page has its save folder to itself.
LockResult SaveLock::Take(const std::string&, std::string&) {
    held_ = true;
    return LockResult::Held;
}
#else
LockResult SaveLock::Take(const std::string& path, std::string& error) {
    if (held_) return LockResult::Held;
    // The lock file stays: removing it would let a copy that opened it a moment earlier lock
    // a name no one else sees. flock, unlike fcntl locks, also keeps out a second store of
    // this process, and closing some other descriptor of the file does not drop it.
    const std::string lockPath = path + ".lock";
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // a folder we may only read
    if (fd < 0) {
        const int err = errno;
        error = "cannot make its lock file: " + std::string(std::strerror(err));
        return LockResult::Failed;
    }
    int rc;
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0 && errno == EWOULDBLOCK) {
        close(fd);
        return LockResult::InUse;
    }
    // A file system without locks (some network shares) still gets the saves.
    fd_ = fd;
    held_ = true;
    return LockResult::Held;
}
#endif

}  // namespace sb::store_detail
