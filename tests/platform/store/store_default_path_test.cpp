// Where progress lives when the player has not chosen a place: one file for the windowed and
// the headless game, and a file left at the old windowed place carried over.
#include "store_test_support.h"

namespace sb::store_test {
namespace {

// A null pointer stands for a value that is not set and "" for one set to nothing; the cases
// expect both to be passed over alike.
struct PathCase {
    const char* name;
    const char* xdg;
    const char* home;
    const char* pref;
    std::string expected;
};

TEST(StoreDefaultPath, PicksTheFirstUsablePlace) {
    // The order is an absolute xdg, then home, then pref, then the bare file name. So "./data"
    // without a home gives /pref/progress.db. Only the first two get a folder of the game's own
    // added; pref is used as it is.
    const std::vector<PathCase> cases = {
        {"xdg wins", "/xdg", "/home/ada", "/pref/", "/xdg/switchback/progress.db"},
        {"xdg with trailing slash", "/xdg/", "/home/ada", nullptr, "/xdg/switchback/progress.db"},
        {"empty xdg falls to home, not pref", "", "/home/ada", "/pref/", "/home/ada/.local/share/switchback/progress.db"},
        {"relative xdg is ignored", "data", "/home/ada", "/pref/", "/home/ada/.local/share/switchback/progress.db"},
        {"home wins over pref", nullptr, "/home/ada", "/pref", "/home/ada/.local/share/switchback/progress.db"},
        {"no pref falls to home", nullptr, "/home/ada", nullptr, "/home/ada/.local/share/switchback/progress.db"},
        {"no home: pref", nullptr, nullptr, "/pref", "/pref/progress.db"},
        {"empty home: pref with slash", "", "", "/pref/", "/pref/progress.db"},
        {"relative xdg, no home: pref", "./data", nullptr, "/pref/", "/pref/progress.db"},
        {"nothing known", nullptr, nullptr, nullptr, "progress.db"},
        {"empty everything", "", "", "", "progress.db"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DefaultStorePath(c.xdg, c.home, c.pref), c.expected);
    }
}

TEST(StoreDefaultPath, TheOldPlaceIsTheDesktopPreferenceFolder) {
    // The folder name appears twice in the old place, once in the new. When neither variable
    // helps, the answer is an empty string, meaning there is no old place to look in.
    EXPECT_EQ(OldDefaultStorePath("/xdg", "/home/ada"), "/xdg/switchback/switchback/progress.db");
    EXPECT_EQ(OldDefaultStorePath(nullptr, "/home/ada"), "/home/ada/.local/share/switchback/switchback/progress.db");
    EXPECT_EQ(OldDefaultStorePath("rel", "/home/ada"), "/home/ada/.local/share/switchback/switchback/progress.db");
    EXPECT_EQ(OldDefaultStorePath(nullptr, nullptr), "");
}

// Sets HOME and XDG_DATA_HOME for the test's lifetime: the real home is never touched.
class ScopedEnv {
public:
    // Both values are saved before either is changed. A null argument removes the variable for the
    // scope, which differs from setting it to "".
    ScopedEnv(const char* home, const char* xdg) {
        Save("HOME", savedHome_, hadHome_);
        Save("XDG_DATA_HOME", savedXdg_, hadXdg_);
        Put("HOME", home);
        Put("XDG_DATA_HOME", xdg);
    }
    ~ScopedEnv() {
        // The flags tell a variable that was unset from one that was empty, so each returns to
        // exactly its former state.
        Put("HOME", hadHome_ ? savedHome_.c_str() : nullptr);
        Put("XDG_DATA_HOME", hadXdg_ ? savedXdg_.c_str() : nullptr);
    }

private:
    // Copies the text, because the pointer from getenv may no longer be valid after a later setenv
    // or unsetenv.
    static void Save(const char* name, std::string& to, bool& had) {
        const char* v = std::getenv(name);
        had = v != nullptr;
        to = v ? v : "";
    }
    static void Put(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    std::string savedHome_, savedXdg_;
    bool hadHome_ = false, hadXdg_ = false;
};

// Creates missing parent folders first, since ofstream does not. The temporary stream closes at
// the end of its statement, so the content can be read or moved right after.
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The windowed game passes the desktop preference folder, the headless one nothing: both
// land on the same file.
TEST(StoreDefaultPath, ReadsTheEnvironmentAndBothModesShareOneFile) {
    TempDir dir;
    const std::string home = (dir.path() / "home").string();
    // This is the old place itself, one folder deeper than the expected result, so returning the
    // preference folder by mistake would show.
    const std::string pref = (dir.path() / "home/.local/share/switchback/switchback/").string();
    // The cast gives the null the same type as the string literals; a bare nullptr would keep the
    // list from having one element type.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative"}) {
        // Rebuilt on each turn, so the previous environment is back before the next value is set.
        ScopedEnv env(home.c_str(), xdg);
        const std::string expected = home + "/.local/share/switchback/progress.db";
        EXPECT_EQ(DefaultStorePathFromEnvironment(pref.c_str()), expected);
        EXPECT_EQ(DefaultStorePathFromEnvironment(nullptr), expected);
    }
    const std::string xdg = (dir.path() / "xdg").string();
    ScopedEnv env(home.c_str(), xdg.c_str());
    // Here the preference folder sits under xdg, yet the file lands one level above it, just as
    // when no folder is passed.
    EXPECT_EQ(DefaultStorePathFromEnvironment((xdg + "/switchback/switchback/").c_str()), xdg + "/switchback/progress.db");
    EXPECT_EQ(DefaultStorePathFromEnvironment(nullptr), xdg + "/switchback/progress.db");
}

// The flags vary which variable leads to the data folder, whether a log and index lie beside the
// old file, and whether the caller passes a folder.
struct AdoptCase {
    const char* name;
    bool useXdg;
    bool withCompanions;
    bool headless;  // no preference folder passed
};

TEST(StoreDefaultPath, AdoptsAFileFromTheOldPlaceByMovingIt) {
    const AdoptCase cases[] = {
        {"home, windowed, with journal", false, true, false},
        {"home, headless, plain file", false, false, true},
        {"xdg, headless, with journal", true, true, true},
        {"xdg, windowed, plain file", true, false, false},
    };
    for (const AdoptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string home = (dir.path() / "home").string();
        const std::string xdg = (dir.path() / "data").string();
        ScopedEnv env(home.c_str(), c.useXdg ? xdg.c_str() : nullptr);
        const fs::path data = c.useXdg ? fs::path(xdg) : fs::path(home) / ".local/share";
        const fs::path old = data / "switchback/switchback/progress.db";
        WriteFile(old, "old progress");
        if (c.withCompanions) {
            WriteFile(old.string() + "-wal", "old journal");
            WriteFile(old.string() + "-shm", "old index");
        }
        const std::string pref = (data / "switchback/switchback/").string();
        LogCapture log;
        // Asking for the path is what triggers the move. The headless cases pass null, so the old
        // place has to be worked out from the environment alone.
        const std::string path = DefaultStorePathFromEnvironment(c.headless ? nullptr : pref.c_str());
        EXPECT_EQ(path, (data / "switchback/progress.db").string());
        EXPECT_EQ(ReadBytes(path), "old progress");
        EXPECT_FALSE(fs::exists(old)) << "moved, not copied";
        EXPECT_FALSE(fs::exists(old.parent_path())) << "the emptied old folder goes too";
        for (const char* suffix : {"-wal", "-shm"}) {
            EXPECT_FALSE(fs::exists(old.string() + suffix)) << suffix;
            // Works both ways: companions must arrive if they were planted, and none may appear if
            // they were not.
            EXPECT_EQ(fs::exists(path + suffix), c.withCompanions) << suffix;
        }
        if (c.withCompanions) {
            EXPECT_EQ(ReadBytes(path + "-wal"), "old journal");
        }
        // The move is announced exactly once, however many files went along.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("moved"), std::string::npos) << log.lines[0];
    }
}

TEST(StoreDefaultPath, KeepsTheNewFileWhenBothPlacesHaveOne) {
    TempDir dir;
    const std::string home = (dir.path() / "home").string();
    ScopedEnv env(home.c_str(), nullptr);
    const fs::path data = fs::path(home) / ".local/share";
    // With a file in both places the new one wins and the old one is not touched, since moving it
    // would overwrite newer progress.
    WriteFile(data / "switchback/progress.db", "new progress");
    WriteFile(data / "switchback/switchback/progress.db", "old progress");
    const std::string path = DefaultStorePathFromEnvironment(nullptr);
    EXPECT_EQ(ReadBytes(path), "new progress");
    EXPECT_EQ(ReadBytes((data / "switchback/switchback/progress.db").string()), "old progress") << "left alone";
    // An old folder with something else in it stays when its database moves.
    fs::remove(data / "switchback/progress.db");
    WriteFile(data / "switchback/switchback/notes.txt", "mine");
    // With the new file gone, the same call now adopts the old one, so the choice is made afresh
    // on each call.
    EXPECT_EQ(ReadBytes(DefaultStorePathFromEnvironment(nullptr)), "old progress");
    EXPECT_EQ(ReadBytes((data / "switchback/switchback/notes.txt").string()), "mine");
}

TEST(StoreDefaultPath, AdoptingNothingIsNotAnError) {
    TempDir dir;
    std::string error;
    // False with an empty error means there was nothing to move, as opposed to a move that failed.
    // The target folder must not be created either.
    EXPECT_FALSE(AdoptStore(dir.File("absent.db"), dir.File("new/progress.db"), error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(fs::exists(dir.path() / "new"));
    // An empty source is what OldDefaultStorePath returns when it knows no place, so it has to be
    // accepted here.
    EXPECT_FALSE(AdoptStore("", dir.File("x.db"), error));
}

TEST(StoreDefaultPath, AnAdoptedFileOpensWithItsProgress) {
    TempDir dir;
    const std::string home = (dir.path() / "home").string();
    ScopedEnv env(home.c_str(), nullptr);
    const fs::path old = fs::path(home) / ".local/share/switchback/switchback/progress.db";
    fs::create_directories(old.parent_path());
    {
        // The store closes at the end of this block, so the file is moved while nothing has it
        // open.
        auto store = Store::Open(old.string()).store;
        store->SetInt("coin", 4321);
        ASSERT_TRUE(store->Save());
    }
    auto reopened = Store::Open(DefaultStorePathFromEnvironment(nullptr));
    ASSERT_NE(reopened.store, nullptr);
    // Opened rather than Created shows that the moved file was found, not replaced by a new one.
    EXPECT_EQ(reopened.status, StoreOpenStatus::Opened);
    // The fallback 0 differs from the saved number, so a lost key cannot pass.
    EXPECT_EQ(reopened.store->GetInt("coin", 0), 4321);
}

}  // namespace
}  // namespace sb::store_test
