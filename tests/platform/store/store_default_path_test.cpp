// Where progress lives when the player has not chosen a place.
#include "store_test_support.h"

namespace sb::store_test {
namespace {

struct PathCase {
    const char* name;
    const char* xdg;
    const char* home;
    const char* pref;
    std::string expected;
};

TEST(StoreDefaultPath, PicksTheFirstUsablePlace) {
    const std::vector<PathCase> cases = {
        {"xdg wins", "/xdg", "/home/ada", "/pref/", "/xdg/switchback/progress.db"},
        {"xdg with trailing slash", "/xdg/", "/home/ada", nullptr, "/xdg/switchback/progress.db"},
        {"empty xdg falls to pref", "", "/home/ada", "/pref/", "/pref/progress.db"},
        {"relative xdg is ignored", "data", "/home/ada", "/pref/", "/pref/progress.db"},
        {"pref without slash", nullptr, "/home/ada", "/pref", "/pref/progress.db"},
        {"no pref falls to home", nullptr, "/home/ada", nullptr, "/home/ada/.local/share/switchback/progress.db"},
        {"empty pref falls to home", "", "/home/ada", "", "/home/ada/.local/share/switchback/progress.db"},
        {"relative xdg, no pref", "./data", "/home/ada", nullptr, "/home/ada/.local/share/switchback/progress.db"},
        {"nothing known", nullptr, nullptr, nullptr, "progress.db"},
        {"empty home", "", "", nullptr, "progress.db"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DefaultStorePath(c.xdg, c.home, c.pref), c.expected);
    }
}

TEST(StoreDefaultPath, ReadsTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/env-xdg", 1);
    EXPECT_EQ(DefaultStorePathFromEnvironment("/pref/"), "/env-xdg/switchback/progress.db");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DefaultStorePathFromEnvironment("/pref/"), "/pref/progress.db");
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace sb::store_test
