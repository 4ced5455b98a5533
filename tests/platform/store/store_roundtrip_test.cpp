// Values survive closing and reopening; kinds, overwrites and deletions behave as the game expects.
#include <climits>
#include <optional>

#include "store_test_support.h"

namespace sb::store_test {
namespace {

// One scripted step. The kind decides which fields the replay loop reads: key and number for
// SetInt, key and text for SetString, the key alone for Delete, and nothing for Save or Reopen.
struct Op {
    enum Kind { SetInt, SetString, Delete, Save, Reopen } kind;
    std::string key;
    int64_t number = 0;
    std::string text;
};

Op SetI(std::string key, int64_t n) { return {Op::SetInt, std::move(key), n, {}}; }
Op SetS(std::string key, std::string s) { return {Op::SetString, std::move(key), 0, std::move(s)}; }
Op Del(std::string key) { return {Op::Delete, std::move(key), 0, {}}; }
Op Save() { return {Op::Save, {}, 0, {}}; }
Op Reopen() { return {Op::Reopen, {}, 0, {}}; }

// At most one of the two optionals may be set. The helpers below keep to that; with both set,
// CheckValues would take the number and never look at the text.
struct Expect {
    std::string key;
    std::optional<int64_t> number;    // set: an int is expected
    std::optional<std::string> text;  // set: a string is expected; neither: absent
};

Expect Int(std::string key, int64_t n) { return {std::move(key), n, std::nullopt}; }
Expect Str(std::string key, std::string text) { return {std::move(key), std::nullopt, std::move(text)}; }
Expect Absent(std::string key) { return {std::move(key), std::nullopt, std::nullopt}; }

struct RoundTripCase {
    const char* name;
    std::vector<Op> ops;
    std::vector<Expect> expect;
};

// Asks for each key as both kinds, since a value must not leak out as the other kind. The
// fallbacks -99 and "none" are values no case stores, so getting one back means the store had
// nothing of that kind. A stored empty string comes back as "" and so cannot pass for an absent
// key.
void CheckValues(const Store& store, const std::vector<Expect>& expect) {
    for (const Expect& e : expect) {
        SCOPED_TRACE("key " + e.key);
        // This tests whether an optional is set, not what it holds, so an expected 0 or empty
        // string still counts as present.
        EXPECT_EQ(store.HasKey(e.key), e.number || e.text);
        if (e.number) {
            EXPECT_FALSE(store.IsString(e.key));
            EXPECT_EQ(store.GetInt(e.key, -99), *e.number);
            EXPECT_EQ(store.GetString(e.key, "none"), "none");
        } else if (e.text) {
            EXPECT_TRUE(store.IsString(e.key));
            EXPECT_EQ(store.GetString(e.key, "none"), *e.text);
            EXPECT_EQ(store.GetInt(e.key, -99), -99);
        } else {
            EXPECT_EQ(store.GetInt(e.key, -99), -99);
            EXPECT_EQ(store.GetString(e.key, "none"), "none");
        }
    }
}

TEST(StoreRoundTrip, ValuesSurviveCloseAndReopen) {
    // The explicit length of 10 keeps the bytes after the NUL; built from the bare literal, the
    // string would stop at "nul".
    const std::string tricky = std::string("nul\0inside", 10);
    // Longer than 65536 bytes, the largest page SQLite allows, so the value has to spill over
    // several pages.
    const std::string big(100000, 'x');
    // The last two cases end with changes that no Save follows, so those must be gone after
    // reopening. The others end with a Save.
    const std::vector<RoundTripCase> cases = {
        {"int", {SetI("coins", 42), Save()}, {Int("coins", 42)}},
        {"int extremes",
         {SetI("min", INT64_MIN), SetI("max", INT64_MAX), SetI("zero", 0), Save()},
         {Int("min", INT64_MIN), Int("max", INT64_MAX), Int("zero", 0)}},
        {"string", {SetS("name", "Ada"), Save()}, {Str("name", "Ada")}},
        {"empty string is present", {SetS("empty", ""), Save()}, {Str("empty", "")}},
        {"unicode and nul bytes",
         {SetS("größe", "→ 東京"), SetS(tricky, tricky), Save()},
         {Str("größe", "→ 東京"), Str(tricky, tricky)}},
        {"long string", {SetS("log", big), Save()}, {Str("log", big)}},
        {"key that looks like SQL",
         {SetI("'); DROP TABLE progress; --", 7), SetI("other", 8), Save()},
         {Int("'); DROP TABLE progress; --", 7), Int("other", 8)}},
        {"overwrite int", {SetI("best", 10), Save(), SetI("best", 25), Save()}, {Int("best", 25)}},
        {"overwrite across sessions",
         {SetI("best", 10), Save(), Reopen(), SetI("best", 11), Save()},
         {Int("best", 11)}},
        {"string replaces int", {SetI("k", 1), Save(), SetS("k", "one"), Save()}, {Str("k", "one")}},
        {"int replaces string before saving", {SetS("k", "one"), SetI("k", 1), Save()}, {Int("k", 1)}},
        {"delete saved key", {SetI("a", 1), SetI("b", 2), Save(), Del("a"), Save()}, {Absent("a"), Int("b", 2)}},
        {"delete across sessions", {SetI("a", 1), Save(), Reopen(), Del("a"), Save()}, {Absent("a")}},
        {"delete then set again", {SetI("a", 1), Save(), Del("a"), SetS("a", "back"), Save()}, {Str("a", "back")}},
        {"delete unknown key", {Del("ghost"), SetI("a", 1), Save()}, {Absent("ghost"), Int("a", 1)}},
        {"unsaved change is lost", {SetI("a", 1), Save(), SetI("a", 2), SetI("b", 3)}, {Int("a", 1), Absent("b")}},
        {"unsaved delete is lost", {SetI("a", 1), Save(), Del("a")}, {Int("a", 1)}},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The "saves" folder does not exist yet, so each case also needs Open to create it.
        const std::string path = dir.File("saves/progress.db");
        auto store = Store::Open(path).store;
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Op::SetInt: store->SetInt(op.key, op.number); break;
                case Op::SetString: store->SetString(op.key, op.text); break;
                case Op::Delete: store->DeleteKey(op.key); break;
                // A failed save leaves the whole test here, because later expectations would only
                // repeat the failure.
                case Op::Save: ASSERT_TRUE(store->Save()) << store->LastError(); break;
                case Op::Reopen:
                    // The old store is destroyed before the path is opened again. Assigning
                    // directly would run Open while the old store still existed, which is not the
                    // close and reopen meant here.
                    store.reset();
                    store = Store::Open(path).store;
                    break;
            }
        }
        // Dropping the store leaves the file as the only source of the values checked below. The
        // capture starts afterwards, so it judges the final open and not the steps before it.
        store.reset();
        LogCapture log;
        StoreOpenResult reopened = Store::Open(path);
        EXPECT_EQ(reopened.status, StoreOpenStatus::Opened);
        EXPECT_TRUE(log.lines.empty());
        CheckValues(*reopened.store, c.expect);
    }
}

TEST(StoreRoundTrip, FallbacksAndKindsInMemory) {
    TempDir dir;
    auto store = Store::Open(dir.File("progress.db")).store;
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetInt("coins", 5), 5);
    EXPECT_EQ(store->GetString("name"), "");
    EXPECT_EQ(store->GetString("name", "Runner"), "Runner");

    store->SetInt("coins", 3);
    store->SetString("name", "Ada");
    // Read straight from memory, before any save.
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(store->GetString("name"), "Ada");
    // Reading a key as the wrong kind yields the fallback: "Ada" is not parsed as a number, and 3
    // is not turned into text.
    EXPECT_EQ(store->GetInt("name", -1), -1);
    EXPECT_EQ(store->GetString("coins", "-"), "-");
    // The comparison is sensitive to order, and "coins" before "name" is both the order of setting
    // and the alphabetical one.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"coins", "name"}));
    store->DeleteKey("coins");
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"name"}));
}

TEST(StoreRoundTrip, FirstOpenCreatesFoldersAndAWalFile) {
    TempDir dir;
    const std::string path = dir.File("a/b/c/progress.db");
    LogCapture log;
    StoreOpenResult first = Store::Open(path);
    EXPECT_EQ(first.status, StoreOpenStatus::Created);
    EXPECT_TRUE(first.message.empty());
    EXPECT_TRUE(first.store->IsPersistent());
    EXPECT_TRUE(first.store->LastError().empty());
    EXPECT_TRUE(fs::is_regular_file(path));
    first.store.reset();
    EXPECT_TRUE(log.lines.empty());
    // SQLite records WAL mode in the database file itself, so a separate plain connection sees it
    // without setting anything.
    EXPECT_EQ(PragmaText(path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Store::Open(path).status, StoreOpenStatus::Opened);
}

TEST(StoreRoundTrip, UnsavedChangesAreTrackedUntilSave) {
    TempDir dir;
    auto store = Store::Open(dir.File("progress.db")).store;
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->Save());  // nothing to write is still a success
    store->SetInt("coins", 1);
    EXPECT_TRUE(store->HasUnsavedChanges());
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->DeleteKey("coins");
    EXPECT_TRUE(store->HasUnsavedChanges());
}

// A browser copies its save folder to lasting storage on this signal, so it must come after
// every write that reached the file, and only then.
TEST(StoreRoundTrip, SavedListenerHearsEveryWriteThatReachedTheFile) {
    TempDir dir;
    StoreOptions full;
    // Even at SQLite's largest page size, 16 pages hold 16 * 65536 = 1048576 bytes. The huge
    // string below is exactly 1 << 20 = 1048576 bytes, which leaves no room for anything else, so
    // its save cannot fit.
    full.maxPageCount = 16;
    auto store = Store::Open(dir.File("progress.db"), full).store;
    int heard = 0;
    store->SetSavedListener([&] { ++heard; });
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(heard, 0) << "nothing was written";
    store->SetInt("coin", 1005);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(heard, 1);
    // A set and a delete go out in one save, and the listener hears one call for the write, not
    // one for each key: the count goes from 1 to 2.
    store->SetString("best", "764");
    store->DeleteKey("coin");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(heard, 2);
    store->SetString("huge", std::string(1 << 20, 'x'));  // past the page cap: the write fails
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(heard, 2);

    auto memory = Store::InMemory();
    // This listener shares the counter with the first store, so a call from the memory store would
    // move it from 2 to 3.
    memory->SetSavedListener([&] { ++heard; });
    memory->SetInt("coin", 1);
    EXPECT_TRUE(memory->Save());
    EXPECT_EQ(heard, 2) << "a store in memory keeps nothing to copy";
}

TEST(StoreRoundTrip, InMemoryStoreKeepsValuesWithoutAFile) {
    auto store = Store::InMemory();
    store->SetInt("coins", 9);
    // Saving succeeds and clears the unsaved state although nothing reaches a disk, so callers
    // need IsPersistent to tell whether values will outlast the store.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("coins"), 9);
}

}  // namespace
}  // namespace sb::store_test
