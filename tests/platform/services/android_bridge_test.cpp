#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/desktop_services.h"
#include "platform/recording_services.h"
#include "platform/services.h"

namespace sb {
namespace {

const std::string kToast(kToastClass);

struct DesktopBridgeTest : ::testing::Test {
    test::LogCapture log;
    // Filled by the same sink call as `lengths`, so equal indexes belong to one toast.
    std::vector<std::string> toasts;
    std::vector<ToastLength> lengths;
    // Declared last so that the vectors its sink writes to are built before it and destroyed after
    // it.
    DesktopAndroidBridge bridge{[this](std::string message, ToastLength length) {
        toasts.push_back(std::move(message));
        lengths.push_back(length);
    }};
};

TEST_F(DesktopBridgeTest, ToastGoesToTheSinkAndGivesALiveHandle) {
    AndroidObjectHandle handle = bridge.Create(kToast, {"Saved!"});
    EXPECT_NE(handle, 0u);
    EXPECT_TRUE(bridge.IsLive(handle));
    EXPECT_EQ(toasts, std::vector<std::string>{"Saved!"});
    EXPECT_TRUE(log.lines.empty());

    bridge.Release(handle);
    EXPECT_FALSE(bridge.IsLive(handle));
}

// The second argument is optional: none or "0" means Short, "1" means Long.
TEST_F(DesktopBridgeTest, ToastDurationArgumentPicksTheLength) {
    bridge.Create(kToast, {"plain"});
    bridge.Create(kToast, {"short", "0"});
    bridge.Create(kToast, {"long", "1"});
    EXPECT_EQ(toasts, (std::vector<std::string>{"plain", "short", "long"}));
    EXPECT_EQ(lengths, (std::vector<ToastLength>{ToastLength::Short, ToastLength::Short, ToastLength::Long}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DesktopBridgeTest, ToastWithoutMessageOrWithABadDurationIsNotMade) {
    // No message, a duration that is not a number, one out of range, an empty one, and one
    // argument too many. Each must give handle 0 and one log line.
    const std::vector<std::vector<std::string>> wrongArgs = {{}, {"a", "b"}, {"a", "2"}, {"a", ""}, {"a", "0", "1"}};
    for (const auto& args : wrongArgs) {
        SCOPED_TRACE(args.size());
        // Cleared so that the count of one belongs to this case alone.
        log.lines.clear();
        EXPECT_EQ(bridge.Create(kToast, args), 0u);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_TRUE(toasts.empty());
}

TEST_F(DesktopBridgeTest, OtherClassesLogOneLineAndGiveDistinctLiveHandles) {
    AndroidObjectHandle a = bridge.Create("com.switchback.Share", {"Score: 120", "x"});
    AndroidObjectHandle b = bridge.Create("com.switchback.Rate", {});
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(bridge.IsLive(a) && bridge.IsLive(b));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("com.switchback.Share"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("Score: 120"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("com.switchback.Rate"), std::string::npos) << log.lines[1];
    EXPECT_TRUE(toasts.empty());

    bridge.Release(a);
    EXPECT_FALSE(bridge.IsLive(a));
    EXPECT_TRUE(bridge.IsLive(b));
}

TEST_F(DesktopBridgeTest, ReleasingUnknownOrTwiceIsHarmless) {
    AndroidObjectHandle handle = bridge.Create(kToast, {"hi"});
    bridge.Release(handle);
    bridge.Release(handle);
    bridge.Release(12345);
    bridge.Release(0);
    EXPECT_FALSE(bridge.IsLive(handle));
    // Reuse would let a late Release of the old handle end a newer object.
    EXPECT_NE(bridge.Create(kToast, {"again"}), handle) << "handles are not reused";
}

TEST(DesktopAndroidBridge, ToastWithoutSinkIsLoggedAndSinkCanBeSetLater) {
    test::LogCapture log;
    DesktopAndroidBridge bridge;
    EXPECT_NE(bridge.Create(kToast, {"first"}), 0u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("first"), std::string::npos) << log.lines[0];

    std::vector<std::string> toasts;
    bridge.SetToastSink([&](std::string message, ToastLength) { toasts.push_back(std::move(message)); });
    bridge.Create(kToast, {"second"});
    EXPECT_EQ(toasts, std::vector<std::string>{"second"});
    // Still the one line from "first": once a sink is set, the toast no longer goes to the log.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(RecordingAndroidBridge, RecordsClassesArgumentsAndReleases) {
    RecordingAndroidBridge bridge;
    AndroidObjectHandle toast = bridge.Create(kToast, {"Saved!"});
    AndroidObjectHandle other = bridge.Create("com.switchback.Share", {"a", "b"});
    bridge.Release(toast);

    ASSERT_EQ(bridge.created().size(), 2u);
    EXPECT_EQ(bridge.created()[0].className, kToast);
    EXPECT_EQ(bridge.created()[0].args, std::vector<std::string>{"Saved!"});
    EXPECT_EQ(bridge.created()[0].handle, toast);
    EXPECT_EQ(bridge.created()[1].className, "com.switchback.Share");
    EXPECT_EQ(bridge.created()[1].args, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(bridge.created()[1].handle, other);
    EXPECT_NE(toast, 0u);
    EXPECT_NE(toast, other);
    // Only the toast was released, so the other handle must not appear.
    EXPECT_EQ(bridge.released(), std::vector<AndroidObjectHandle>{toast});
}

}  // namespace
}  // namespace sb
