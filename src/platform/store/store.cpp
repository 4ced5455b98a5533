#include "platform/store.h"

#include <algorithm>
#include <csignal>
#include <unordered_map>

#include "platform/log.h"
#include "platform/store/save_writer.h"
#include "platform/store/store_file.h"

namespace sb {

using store_detail::ChangeBatch;
using store_detail::ConnectOutcome;
using store_detail::StoredValue;
using store_detail::WriteOutcome;
using store_detail::ValueKind;

namespace {

// An entry with present false is also dirty: it stays in the map to hide the key and carry the
// deletion to the next save, and MarkSaved then erases it.
struct Entry {
    StoredValue value;
    bool present = true;  // false: deleted, and the deletion is not saved yet
    bool dirty = false;
};

// Lets lookups take a string_view without building a std::string every frame.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

StoreOpenStatus ToStatus(ConnectOutcome outcome) {
    switch (outcome) {
        case ConnectOutcome::Opened: return StoreOpenStatus::Opened;
        case ConnectOutcome::Created: return StoreOpenStatus::Created;
        case ConnectOutcome::RecoveredDamaged: return StoreOpenStatus::RecoveredDamaged;
        case ConnectOutcome::InUse: return StoreOpenStatus::InUse;
        case ConnectOutcome::Unwritable: break;
    }
    return StoreOpenStatus::Unwritable;
}

}  // namespace

struct Store::Impl {
    explicit Impl(std::string p) : path(std::move(p)), writer(path) {}

    const std::string path;
    StoreOptions options;
    bool backedByFile = true;
    // Declared before the connection, so the file is closed before another store may take it.
    store_detail::SaveLock lock;
    // Another store has the file: this one never writes it, not even once that one is gone,
    // for what it would write was decided from what it read before the other one's saves.
    bool inUse = false;
    // Owns the connection once the file is open; declared after the lock for the same reason.
    store_detail::SaveWriter writer;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
    size_t dirtyCount = 0;
    std::string lastError;
    bool failureLogged = false;  // a run says once that it cannot save, however often it fails
    std::function<void()> onSaved;

    const Entry* Find(std::string_view key) const {
        auto it = entries.find(key);
        return it != entries.end() && it->second.present ? &it->second : nullptr;
    }

    // Counts a key only when it goes from clean to dirty: setting it twice and then deleting it
    // adds 1, not 3. The caller must then set present and the value.
    Entry& Change(std::string_view key) {
        auto it = entries.find(key);
        if (it == entries.end()) it = entries.emplace(std::string(key), Entry{}).first;
        if (!it->second.dirty) {
            it->second.dirty = true;
            ++dirtyCount;
        }
        return it->second;
    }

    void Report(const std::string& message) {
        lastError = message;
        if (!failureLogged) LogLine("Store: " + message);
        failureLogged = true;
    }

    // Takes over a connection. What is in memory wins over the file, since the game has
    // already seen it; a file that starts out empty needs everything written again.
    void Absorb(store_detail::Connection& c) {
        writer.Attach(std::move(c.db), c.fileId);
        for (store_detail::DiskRow& row : c.rows)
            entries.try_emplace(std::move(row.key), Entry{std::move(row.value)});
        if (c.outcome == ConnectOutcome::Created || c.outcome == ConnectOutcome::RecoveredDamaged) {
            for (auto& [key, entry] : entries) {
                if (entry.present && !entry.dirty) {
                    entry.dirty = true;
                    ++dirtyCount;
                }
            }
        }
    }

    // Copies out every change since the last one taken; from here the writer has them.
    ChangeBatch TakeChanges() {
        ChangeBatch batch;
        batch.reserve(dirtyCount);
        for (const auto& [key, entry] : entries)
            if (entry.dirty)
                batch.push_back({key, entry.present ? std::optional<StoredValue>(entry.value) : std::nullopt});
        std::erase_if(entries, [](const auto& item) { return !item.second.present; });
        for (auto& [key, entry] : entries) entry.dirty = false;
        dirtyCount = 0;
        return batch;
    }

    // Changes the writer could not write are pending again, at what memory holds now,
    // which is never older than what failed.
    void KeepPending(const ChangeBatch& unwritten) {
        for (const store_detail::ChangeRow& row : unwritten) {
            auto it = entries.find(row.key);
            if (it == entries.end()) {
                Entry gone;
                gone.present = false;
                it = entries.emplace(row.key, std::move(gone)).first;
            }
            if (!it->second.dirty) {
                it->second.dirty = true;
                ++dirtyCount;
            }
        }
    }

    // What the writer did since last asked. False when a save failed.
    bool Settle(WriteOutcome outcome) {
        if (outcome.committed > 0 && onSaved) onSaved();
        if (outcome.ok) {
            if (outcome.committed > 0) lastError.clear();
            return true;
        }
        KeepPending(outcome.unwritten);
        Report("could not save progress to " + path + ": " + outcome.error);
        return false;
    }

    // Opens the file again after a failure, or for the first time when it could not be used
    // at the start.
    bool Reconnect() {
        if (writer.connected()) return true;
        store_detail::Connection c = store_detail::Connect(path, options, lock);
        if (!c.db) {
            Report(c.message);
            return false;
        }
        if (!c.message.empty()) LogLine("Store: " + c.message);
        Absorb(c);
        return true;
    }

    // A store kept in memory only: everything counts as saved at once.
    void MarkSaved() {
        TakeChanges();
        lastError.clear();
    }
};

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Store::~Store() {
    if (impl_->backedByFile && !impl_->inUse) impl_->Settle(impl_->writer.Wait());
}

StoreOpenResult Store::Open(const std::string& path, const StoreOptions& options) {
#ifdef SIGXFSZ
    // Under a file-size limit a write past it would end the game; ignored, it fails with
    // EFBIG and the store reports that it cannot save, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    auto impl = std::make_unique<Impl>(path);
    impl->options = options;
    store_detail::Connection c = store_detail::Connect(path, options, impl->lock);
    StoreOpenResult result;
    result.status = ToStatus(c.outcome);
    result.message = c.message;
    result.movedAsidePath = c.movedAsidePath;
    if (!c.message.empty()) LogLine("Store: " + c.message);
    if (c.outcome == ConnectOutcome::Unwritable || c.outcome == ConnectOutcome::InUse) {
        impl->lastError = c.message;
        impl->failureLogged = true;
    }
    impl->inUse = c.outcome == ConnectOutcome::InUse;
    impl->Absorb(c);
    result.store.reset(new Store(std::move(impl)));
    return result;
}

std::unique_ptr<Store> Store::InMemory() {
    auto impl = std::make_unique<Impl>("");
    impl->backedByFile = false;
    return std::unique_ptr<Store>(new Store(std::move(impl)));
}

bool Store::HasKey(std::string_view key) const { return impl_->Find(key) != nullptr; }

bool Store::IsString(std::string_view key) const {
    const Entry* e = impl_->Find(key);
    return e && e->value.kind == ValueKind::String;
}

int64_t Store::GetInt(std::string_view key, int64_t fallback) const {
    const Entry* e = impl_->Find(key);
    // A string under this key also gives the fallback; nothing is converted.
    return e && e->value.kind == ValueKind::Int ? e->value.number : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const Entry* e = impl_->Find(key);
    return e && e->value.kind == ValueKind::String ? e->value.text : std::string(fallback);
}

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : impl_->entries)
        if (entry.present) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void Store::SetInt(std::string_view key, int64_t value) {
    Entry& e = impl_->Change(key);
    // Revives a key whose deletion is still pending.
    e.present = true;
    e.value.kind = ValueKind::Int;
    e.value.number = value;
    e.value.text.clear();
}

void Store::SetString(std::string_view key, std::string_view value) {
    Entry& e = impl_->Change(key);
    e.present = true;
    e.value.kind = ValueKind::String;
    e.value.number = 0;
    e.value.text = value;
}

void Store::DeleteKey(std::string_view key) {
    // Kept as a pending deletion even when unknown here: the file may hold it anyway
    // if it could not be read when the store opened.
    Entry& e = impl_->Change(key);
    e.present = false;
    e.value = {};
}

bool Store::Save() {
    Impl& s = *impl_;
    if (!s.backedByFile) {
        s.MarkSaved();
        return true;
    }
    if (s.inUse) return false;
    if (!s.Settle(s.writer.Wait())) return false;
    if (!s.Reconnect()) return false;
    if (!s.Settle(s.writer.WriteNow(s.TakeChanges()))) return false;
    s.lastError.clear();
    return true;
}

void Store::SaveInBackground() {
    Impl& s = *impl_;
    if (!s.backedByFile) {
        s.MarkSaved();
        return;
    }
    if (s.inUse) return;
    if (std::optional<WriteOutcome> done = s.writer.Poll()) {
        // A save that failed, or a file that could not be opened: opening it again waits on
        // the disk, so only this way back from a failure takes the frame's time.
        if (!s.Settle(std::move(*done)) || !s.writer.connected()) {
            Save();
            return;
        }
    }
    s.writer.Queue(s.TakeChanges());
    // Without a writing thread the save is done already.
    if (std::optional<WriteOutcome> done = s.writer.Poll()) s.Settle(std::move(*done));
}

void Store::Poll() {
    Impl& s = *impl_;
    if (!s.backedByFile || s.inUse) return;
    if (std::optional<WriteOutcome> done = s.writer.Poll()) s.Settle(std::move(*done));
}

void Store::SetSavedListener(std::function<void()> listener) { impl_->onSaved = std::move(listener); }

bool Store::HasUnsavedChanges() const { return impl_->dirtyCount > 0; }
bool Store::IsSaving() const { return impl_->writer.pending(); }
bool Store::IsPersistent() const { return impl_->writer.connected(); }
const std::string& Store::LastError() const { return impl_->lastError; }
const std::string& Store::path() const { return impl_->path; }

std::unique_ptr<Store> OpenStoreOrMemory(const std::string& path) { return Store::Open(path).store; }

}  // namespace sb
