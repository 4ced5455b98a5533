#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/curl_web_requests.h"
#include "platform/desktop_services.h"
#include "platform/recording_services.h"
#include "platform/services.h"

namespace sb {
namespace {

TEST(ServicesFactory, DesktopSetFillsEverySlotAndPassesTheToastSink) {
    test::LogCapture log;
    std::vector<std::string> toasts;
    auto services = MakeDesktopServices([&](std::string m, ToastLength) { toasts.push_back(std::move(m)); });
    ASSERT_NE(services, nullptr);
    EXPECT_NE(dynamic_cast<DesktopAdPackage*>(services->ads.get()), nullptr);
    EXPECT_NE(dynamic_cast<CurlWebRequests*>(services->web.get()), nullptr);
    // Asserted, unlike the two above, because the next statement dereferences this pointer.
    ASSERT_NE(dynamic_cast<DesktopAndroidBridge*>(services->android.get()), nullptr);

    services->android->Create(std::string(kToastClass), {"hello"});
    EXPECT_EQ(toasts, std::vector<std::string>{"hello"});
}

TEST(ServicesFactory, RecordingSetShowsWhatTheGameAskedThroughTheInterfaces) {
    auto recording = MakeRecordingServices();
    Services& services = *recording;  // what the engine is handed
    services.ads->ShowBanner();
    WebRequestId id = services.web->Start("https://example.invalid/");
    services.android->Create(std::string(kToastClass), {"hi"});

    ASSERT_NE(recording->recordedAds, nullptr);
    EXPECT_EQ(recording->recordedAds->calls(), std::vector<std::string>{"ShowBanner"});
    EXPECT_EQ(recording->recordedWeb->urls(), std::vector<std::string>{"https://example.invalid/"});
    ASSERT_EQ(recording->recordedAndroid->created().size(), 1u);
    EXPECT_EQ(recording->recordedAndroid->created()[0].args, std::vector<std::string>{"hi"});

    // The recorder settles the request by the id Start returned, then Poll runs before the result
    // is read.
    recording->recordedWeb->Finish(id);
    services.web->Poll();
    EXPECT_TRUE(services.web->Result(id).succeeded());
}

}  // namespace
}  // namespace sb
