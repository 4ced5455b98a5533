// The log's two kinds of line: notices always reach the terminal, developer traces only
// when verbose; a replaced sink (a test, the soak) receives both either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"

namespace sb {
namespace {

struct VerboseRestored {
    bool was = VerboseLog();
    ~VerboseRestored() { SetVerboseLog(was); }
};

TEST(Log, AReplacedSinkReceivesNoticesAndTracesWhateverTheVerbosity) {
    VerboseRestored restore;
    std::vector<std::string> lines;
    LogSink previous = SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
    for (bool verbose : {false, true}) {
        SetVerboseLog(verbose);
        LogLine("notice");
        LogDetail("trace");
    }
    SetLogSink(std::move(previous));
    EXPECT_EQ(lines, (std::vector<std::string>{"notice", "trace", "notice", "trace"}));
}

TEST(Log, TheTerminalShowsTracesOnlyWhenVerbose) {
    VerboseRestored restore;
    struct Case {
        bool verbose;
        const char* shown;
    };
    for (const Case& c : {Case{false, "notice one\n"}, Case{true, "notice one\ntrace two\n"}}) {
        SetVerboseLog(c.verbose);
        ::testing::internal::CaptureStderr();
        LogLine("notice one");
        LogDetail("trace two");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.shown) << "verbose " << c.verbose;
    }
}

TEST(Log, ANoticeAfterATraceIsShownAgain) {
    VerboseRestored restore;
    SetVerboseLog(false);
    ::testing::internal::CaptureStderr();
    LogDetail("hidden");
    LogLine("after it");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "after it\n");
}

}  // namespace
}  // namespace sb
