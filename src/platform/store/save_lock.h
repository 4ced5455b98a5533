#pragma once
// One store at a time on a progress file. Two copies of the game on one save would each
// write from their own memory, and the later one would undo the other's purchases.
#include <string>

namespace sb::store_detail {

enum class LockResult {
    Held,    // this store has the file; also when the file system cannot lock at all
    InUse,   // another store, in this process or another, has it
    Failed,  // the lock file can be neither made nor opened; `error` says why
};

// An advisory lock on `path`.lock, kept for the life of the object. The system drops it
// when the process dies, however it dies, so a killed game never leaves its save locked.
class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes the lock unless it is held already.
    LockResult Take(const std::string& path, std::string& error);
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace sb::store_detail
