#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/desktop_services.h"
#include "platform/recording_services.h"
#include "platform/services.h"

namespace sb {
namespace {

// The order the game might call them in, repeats included.
void PlayASession(AdPackage& ads) {
    ads.Initialise();
    ads.ShowBanner();
    ads.HideBanner();
    ads.ShowInterstitial();
    ads.ShowBanner();
}

TEST(RecordingAdPackage, RecordsEveryCallInOrder) {
    RecordingAdPackage ads;
    EXPECT_TRUE(ads.calls().empty());
    PlayASession(ads);
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"Initialise", "ShowBanner", "HideBanner",
                                                     "ShowInterstitial", "ShowBanner"}));
}

TEST(DesktopAdPackage, LogsOneLineNamingEachCall) {
    // Must exist before the calls, since it gathers lines only while it lives.
    test::LogCapture log;
    DesktopAdPackage ads;
    PlayASession(ads);
    const char* expected[] = {"Initialise", "ShowBanner", "HideBanner", "ShowInterstitial", "ShowBanner"};
    // Stops here on a mismatch, as the loop indexes `expected` by log line.
    ASSERT_EQ(log.lines.size(), std::size(expected));
    for (size_t i = 0; i < log.lines.size(); ++i) {
        EXPECT_NE(log.lines[i].find(expected[i]), std::string::npos) << log.lines[i];
    }
}

}  // namespace
}  // namespace sb
