#pragma once
// Commits saves on a thread of its own, so a frame that saves never waits on the disk.
// Batches commit in the order they were queued, each whole or not at all; batches queued
// while another is being written go into the next transaction together. A failed save
// closes the connection and hands its changes back, with every batch queued after it, for
// the store to keep pending and to write again once it has opened the file afresh.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/store/save_transaction.h"
#include "platform/store/sqlite_handle.h"

namespace sb::store_detail {

struct WriteOutcome {
    bool ok = true;
    std::string error;      // why the first failed save failed
    ChangeBatch unwritten;  // what never reached the disk, in order
    int committed = 0;      // transactions committed since the last outcome
};

class SaveWriter {
public:
    // Without threads (a browser build without them) every save is written where it is queued.
    explicit SaveWriter(std::string path, bool threaded = kThreadsAvailable);
    // Finishes what is queued first, so closing the game keeps every change it saved.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Takes over a checked connection. Only while nothing is being written.
    void Attach(DbHandle db, uint32_t fileId);
    // False once a save failed, until the next Attach.
    bool connected() const;
    // Something is queued, being written, or failed and not yet handed back.
    bool pending() const;

    // Returns at once; the writing thread commits the batch within a frame or so.
    void Queue(ChangeBatch batch);
    // Writes the batch on the calling thread after everything queued before it.
    WriteOutcome WriteNow(ChangeBatch batch);
    // Waits until everything queued is written or has failed.
    WriteOutcome Wait();
    // The outcome when nothing is queued or being written; none while the thread is busy.
    std::optional<WriteOutcome> Poll();

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreadsAvailable = false;
#else
    static constexpr bool kThreadsAvailable = true;
#endif

private:
    bool Idle() const { return queue_.empty() && !writing_; }
    // With the lock held: writes `batch` with the lock released meanwhile.
    void Write(std::unique_lock<std::mutex>& lock, ChangeBatch batch);
    WriteOutcome Collect();
    void Run();

    const std::string path_;
    const bool threaded_;
    mutable std::mutex mutex_;
    std::condition_variable work_, idle_;
    ChangeBatch queue_;
    bool writing_ = false, stopping_ = false;
    bool failed_ = false;
    std::string error_;
    ChangeBatch unwritten_;
    int committed_ = 0;
    // Touched only by whoever has set writing_, or with the lock held while idle.
    std::unique_ptr<SaveTransaction> transaction_;
    DbHandle db_;
    std::thread thread_;
};

}  // namespace sb::store_detail
