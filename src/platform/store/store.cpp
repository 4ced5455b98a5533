#include "platform/store.h"

#include <algorithm>
#include <csignal>
#include <unordered_map>

#include "platform/log.h"
#include "platform/store/store_file.h"

namespace sb {

using store_detail::ConnectOutcome;
using store_detail::StoredValue;
using store_detail::ValueKind;

namespace {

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
    std::string path;
    StoreOptions options;
    bool backedByFile = true;
    // Declared before the connection, so the file is closed before another store may take it.
    store_detail::SaveLock lock;
    // Another store has the file: this one never writes it, not even once that one is gone,
    // for what it would write was decided from what it read before the other one's saves.
    bool inUse = false;
    store_detail::DbHandle db;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
    size_t dirtyCount = 0;
    uint32_t fileId = 0;
    std::string lastError;
    bool failureLogged = false;  // a run says once that it cannot save, however often it fails
    std::function<void()> onSaved;

    const Entry* Find(std::string_view key) const {
        auto it = entries.find(key);
        return it != entries.end() && it->second.present ? &it->second : nullptr;
    }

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
        db = std::move(c.db);
        fileId = c.fileId;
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

    void MarkSaved() {
        std::erase_if(entries, [](const auto& item) { return !item.second.present; });
        for (auto& [key, entry] : entries) entry.dirty = false;
        dirtyCount = 0;
        lastError.clear();
    }
};

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Store::~Store() = default;

StoreOpenResult Store::Open(const std::string& path, const StoreOptions& options) {
#ifdef SIGXFSZ
    // Under a file-size limit a write past it would end the game; ignored, it fails with
    // EFBIG and the store reports that it cannot save, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    auto impl = std::make_unique<Impl>();
    impl->path = path;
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
    auto impl = std::make_unique<Impl>();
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
    if (!s.db) {
        store_detail::Connection c = store_detail::Connect(s.path, s.options, s.lock);
        if (!c.db) {
            s.Report(c.message);
            return false;
        }
        if (!c.message.empty()) LogLine("Store: " + c.message);
        s.Absorb(c);
    }
    if (s.dirtyCount > 0) {
        std::vector<store_detail::PendingChange> changes;
        changes.reserve(s.dirtyCount);
        for (const auto& [key, entry] : s.entries)
            if (entry.dirty) changes.push_back({key, entry.present ? &entry.value : nullptr});
        std::string error;
        if (!store_detail::WriteChanges(s.db.get(), s.fileId, changes, s.path, error)) {
            s.db.reset();  // the next Save opens and checks the file afresh
            s.Report("could not save progress to " + s.path + ": " + error);
            return false;
        }
        s.MarkSaved();
        if (s.onSaved) s.onSaved();
        return true;
    }
    s.MarkSaved();
    return true;
}

void Store::SetSavedListener(std::function<void()> listener) { impl_->onSaved = std::move(listener); }

bool Store::HasUnsavedChanges() const { return impl_->dirtyCount > 0; }
bool Store::IsPersistent() const { return impl_->db != nullptr; }
const std::string& Store::LastError() const { return impl_->lastError; }
const std::string& Store::path() const { return impl_->path; }

std::unique_ptr<Store> OpenStoreOrMemory(const std::string& path) { return Store::Open(path).store; }

}  // namespace sb
