// The probe address on the command line, and how it reaches the game's services.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace sb {
namespace {

// Takes its arguments by value so that adding the program name, which ParseOptions expects first
// as in argv, leaves the caller's row unchanged.
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "switchback");
    return ParseOptions(int(args.size()), args.data());
}

TEST(ProbeUrlOption, SetsTheAddressOrSaysWhatIsWrong) {
    struct Case {
        std::vector<const char*> args;
        std::string url;
        bool error;
    };
    // An address is kept exactly as typed, including an upper-case scheme. The error rows cover a
    // missing value, an empty one, another scheme and no scheme; their url column is not compared.
    const Case cases[] = {
        {{}, "", false},
        {{"--probe-url", "http://127.0.0.1:8080/ping"}, "http://127.0.0.1:8080/ping", false},
        {{"--probe-url", "HTTPS://127.0.0.1/"}, "HTTPS://127.0.0.1/", false},
        {{"--probe-url"}, "", true},
        {{"--probe-url", ""}, "", true},
        {{"--probe-url", "ftp://127.0.0.1/"}, "", true},
        {{"--probe-url", "127.0.0.1"}, "", true},
    };
    for (const Case& c : cases) {
        // The row without arguments needs its own label, because back() on an empty vector is
        // undefined.
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        ParseResult r = Parse(c.args);
        EXPECT_EQ(!r.error.empty(), c.error) << r.error;
        if (c.error) {
            EXPECT_NE(r.error.find("--probe-url"), std::string::npos) << r.error;
        } else {
            EXPECT_EQ(r.options.probeUrl, c.url);
        }
    }
    EXPECT_NE(UsageText().find("--probe-url URL"), std::string::npos);
}

TEST(ProbeUrlOption, TheSessionHandsItToTheEnginesServices) {
    std::string pattern = (std::filesystem::temp_directory_path() / "switchback-probe-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on the string holds the real directory name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    for (const char* url : {"", "http://127.0.0.1:9/probe"}) {
        SCOPED_TRACE(url);
        Options o;
        o.headless = true;
        o.seed = 1;
        o.store = pattern + "/progress.db";
        o.probeUrl = url;
        // The session lives for one turn of the loop, so it is gone before the next one opens the
        // same store file and before the directory is removed.
        auto session = StartSession(o, nullptr);
        ASSERT_NE(session->engine->services(), nullptr);
        EXPECT_EQ(session->engine->services()->settings.probeUrl, url);
    }
    std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace sb
