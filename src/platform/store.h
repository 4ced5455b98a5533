#pragma once
// The player's progress: integer and string values by key, kept in one SQLite file.
// Reads come from memory, so reading every frame is cheap. Writes stay in memory until
// a save puts all of them on disk in one transaction. Save() waits for the disk, and one
// that returned true survives the process being killed right after; SaveInBackground()
// returns at once and a thread commits the same transaction within a frame or so.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

enum class StoreOpenStatus {
    Opened,            // an existing progress file was read
    Created,           // there was no progress yet; a new file was made
    RecoveredDamaged,  // the file was damaged: it was moved aside and progress starts empty
    Unwritable,        // nothing can be written there; values live in memory only for now
    InUse,             // another copy of the game has the file: this run reads it and never saves
};

struct StoreOptions {
    // Caps the file at this many database pages (0: no cap), so tests can fill the "disk".
    int maxPageCount = 0;
};

struct StoreOpenResult;

class Store {
public:
    // Never fails: when the file cannot be used the store runs from memory and every
    // Save tries the file again. A store holds its file for as long as it is open; one
    // opened on a file another store holds, in this process or another, reads it and never
    // saves. The file counts together with its -wal and -journal: when one of them is
    // damaged or belongs elsewhere, the whole set is moved aside. Opening makes the process
    // ignore SIGXFSZ, so a file-size limit fails a save instead of ending the game.
    static StoreOpenResult Open(const std::string& path, const StoreOptions& options = {});
    // A store that never touches disk; Save always succeeds and keeps nothing.
    static std::unique_ptr<Store> InMemory();

    // Waits for background saves, and reports one that failed.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool HasKey(std::string_view key) const;
    bool IsString(std::string_view key) const;
    // The fallback is returned when the key is missing or holds the other kind of value.
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    std::vector<std::string> Keys() const;  // sorted

    // An int and a string under the same key replace each other: the last write wins.
    void SetInt(std::string_view key, int64_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Writes every change since the last successful Save in one transaction. On failure
    // it returns false, LastError() says why, and the changes stay pending for the next Save.
    // Only the first failure of a run goes to the log.
    // Everything queued by SaveInBackground is written first.
    bool Save();
    // What the game calls during play: the changes so far are taken as one transaction and
    // committed off this thread, in order after earlier ones. A kill before the commit
    // loses the whole transaction, never a part. A failure shows at the next save, which
    // keeps the changes pending and tries the file again, as Save does.
    void SaveInBackground();
    // Looks at background saves that have finished, once a frame: a failure is reported
    // and its changes are pending again for the next save. Never waits.
    void Poll();
    // Changes no save has taken yet. A background save that fails gives its changes back.
    bool HasUnsavedChanges() const;
    // A background save is still being written, or failed and has not been looked at.
    bool IsSaving() const;
    // Called, on the game's thread, after saves that wrote changes to the file: a browser
    // copies its save folder to lasting storage then.
    void SetSavedListener(std::function<void()> listener);
    // False while the file cannot be written (values are kept in memory only).
    bool IsPersistent() const;
    // Why the file cannot be used right now; empty when all is well.
    const std::string& LastError() const;
    const std::string& path() const;

private:
    struct Impl;
    explicit Store(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

struct StoreOpenResult {
    std::unique_ptr<Store> store;  // never null
    StoreOpenStatus status = StoreOpenStatus::Opened;
    std::string message;         // one line fit to show the player; empty on a plain open
    std::string movedAsidePath;  // where a damaged file was moved to
};

// Opens the store at `path`, falling back to memory when it cannot be written.
std::unique_ptr<Store> OpenStoreOrMemory(const std::string& path);

// Where progress lives by default, windowed and headless alike:
// $XDG_DATA_HOME/switchback/progress.db when that is set and absolute, else
// $HOME/.local/share/switchback/progress.db, else progress.db in the platform's preference
// folder (a phone or browser has no home), else in the working folder. Any argument may be null.
std::string DefaultStorePath(const char* xdgDataHome, const char* home, const char* prefPath);
// Where earlier windowed builds kept it (the desktop preference folder, one level deeper):
// <data home>/switchback/switchback/progress.db; "" when no data home is known.
std::string OldDefaultStorePath(const char* xdgDataHome, const char* home);
// Moves the database at `from`, with its -wal and -shm companions, to `to` when `to` has
// no database yet, so progress kept at an old place carries over. True when it moved;
// false when there was nothing to adopt, `to` already exists, or the move failed (`error`).
bool AdoptStore(const std::string& from, const std::string& to, std::string& error);
// The default path from the environment, after adopting a database from the old place.
std::string DefaultStorePathFromEnvironment(const char* prefPath);

}  // namespace sb
