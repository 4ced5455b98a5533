#include "platform/store/save_writer.h"

#include <iterator>

namespace sb::store_detail {

namespace {

void Append(ChangeBatch& to, ChangeBatch&& from) {
    if (to.empty()) {
        to = std::move(from);
        return;
    }
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

SaveWriter::SaveWriter(std::string path, bool threaded) : path_(std::move(path)), threaded_(threaded) {}

SaveWriter::~SaveWriter() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        work_.notify_all();
        // Without a thread nothing is ever left queued.
        idle_.wait(lock, [&] { return Idle() || !thread_.joinable(); });
    }
    if (thread_.joinable()) thread_.join();
    transaction_.reset();  // its statements go before their connection
}

void SaveWriter::Attach(DbHandle db, uint32_t fileId) {
    std::lock_guard lock(mutex_);
    transaction_.reset();
    db_ = std::move(db);
    if (db_) transaction_ = std::make_unique<SaveTransaction>(db_.get(), fileId);
}

bool SaveWriter::connected() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

bool SaveWriter::pending() const {
    std::lock_guard lock(mutex_);
    return !Idle() || failed_;
}

void SaveWriter::Queue(ChangeBatch batch) {
    if (batch.empty()) return;
    std::unique_lock lock(mutex_);
    if (!threaded_) {
        Write(lock, std::move(batch));
        return;
    }
    Append(queue_, std::move(batch));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    work_.notify_one();
}

WriteOutcome SaveWriter::WriteNow(ChangeBatch batch) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return Idle(); });
    if (!batch.empty()) Write(lock, std::move(batch));
    return Collect();
}

WriteOutcome SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return Idle(); });
    return Collect();
}

std::optional<WriteOutcome> SaveWriter::Poll() {
    std::lock_guard lock(mutex_);
    if (!Idle()) return std::nullopt;
    return Collect();
}

void SaveWriter::Write(std::unique_lock<std::mutex>& lock, ChangeBatch batch) {
    // After a failure nothing is written until the store has opened the file again, or a
    // later change could land without an earlier one.
    if (failed_ || !db_) {
        if (!failed_) error_ = "the progress file is not open";
        failed_ = true;
        Append(unwritten_, std::move(batch));
        return;
    }
    writing_ = true;
    lock.unlock();
    std::string error;
    const bool ok = transaction_->Commit(batch, path_, error);
    lock.lock();
    writing_ = false;
    if (ok) {
        ++committed_;
    } else {
        failed_ = true;
        error_ = std::move(error);
        Append(unwritten_, std::move(batch));
        Append(unwritten_, std::move(queue_));
        queue_.clear();
        transaction_.reset();
        db_.reset();  // the store opens and checks the file afresh
    }
}

WriteOutcome SaveWriter::Collect() {
    WriteOutcome outcome;
    outcome.ok = !failed_;
    outcome.error = std::move(error_);
    outcome.unwritten = std::move(unwritten_);
    outcome.committed = committed_;
    failed_ = false;
    error_.clear();
    unwritten_.clear();
    committed_ = 0;
    return outcome;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;
        ChangeBatch batch = std::move(queue_);
        queue_.clear();
        Write(lock, std::move(batch));
        if (Idle()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace sb::store_detail
