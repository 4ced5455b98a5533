// Toasts: what the Android-side helper is asked, and the desktop's on-screen stand-in.
#include <gtest/gtest.h>

#include "platform/recording_services.h"
#include "platform/ui.h"
#include "services/toast_view.h"
#include "services/veldToast.h"
#include "services_scene.h"

namespace sb {
namespace {

using test::ServicesScene;

// The two durations reach the helper as the strings "0" and "1", the short one being the default.
// The released list must equal the created handles in order, so each helper is let go exactly
// once.
TEST(veldToast, MakesTheHelperWithMessageAndDurationAndLetsItGoAtOnce) {
    RecordingAndroidBridge bridge;
    veldToast toast(&bridge);
    toast.showText("Saved!");
    toast.showText("Hold on", veldToast::LENGTH_LONG);
    ASSERT_EQ(bridge.created().size(), 2u);
    EXPECT_EQ(bridge.created()[0].className, std::string(kToastClass));
    EXPECT_EQ(bridge.created()[0].args, (std::vector<std::string>{"Saved!", "0"}));
    EXPECT_EQ(bridge.created()[1].args, (std::vector<std::string>{"Hold on", "1"}));
    EXPECT_EQ(bridge.released(), (std::vector<AndroidObjectHandle>{bridge.created()[0].handle, bridge.created()[1].handle}));

    veldToast nowhere(nullptr);
    nowhere.showText("lost");  // no bridge, nothing to ask
    EXPECT_EQ(bridge.created().size(), 2u);
}

// The accessors look their objects up on each call and keep no pointers, so they still work after
// the scene has been reloaded.
struct ToastScreen {
    ServicesScene s{test::ServicesChoice::DesktopBridge()};
    GameObject& pill() { return s.Find("toast"); }
    Text& label() { return *s.Find("toasttext").GetComponent<Text>(); }
    Panel& background() { return *pill().GetComponent<Panel>(); }
};

TEST(ToastOnScreen, ShownForItsLengthThenGone) {
    struct Case {
        int duration;
        float seconds;
    };
    for (Case c : {Case{veldToast::LENGTH_SHORT, ToastView::kShortSeconds}, Case{veldToast::LENGTH_LONG, ToastView::kLongSeconds}}) {
        SCOPED_TRACE(c.duration);
        ToastScreen screen;
        EXPECT_FALSE(screen.pill().activeInHierarchy()) << "nothing before a toast";
        // The veldToast is a temporary that is gone after this statement; the on-screen view keeps
        // the message and its timing.
        veldToast(screen.s.services.android.get()).showText("Best score saved", c.duration);
        EXPECT_TRUE(screen.pill().activeInHierarchy());
        EXPECT_EQ(screen.label().text, "Best score saved");
        screen.s.Seconds(0.5f);
        EXPECT_FLOAT_EQ(screen.label().color.a, 1.0f) << "faded in";
        EXPECT_GT(screen.background().color.a, 0.7f);
        // Together with the half second before, this stops 0.1 s short of the toast's end, inside
        // the fade. The next 0.2 s go 0.1 s past it. A 2 s toast is thus looked at after 0.5, 1.9
        // and 2.1 s.
        screen.s.Seconds(c.seconds - 0.6f);
        EXPECT_TRUE(screen.pill().activeInHierarchy());
        EXPECT_LT(screen.label().color.a, 1.0f) << "fading out";
        screen.s.Seconds(0.2f);
        EXPECT_FALSE(screen.pill().activeInHierarchy());
    }
}

TEST(ToastOnScreen, KeepsTimeWhileTheGameIsPausedAndANewToastReplacesTheOld) {
    ToastScreen screen;
    // With the time scale at zero, scaled game time stands still, so the toast can only end if its
    // view counts unscaled time.
    screen.s.engine->time().timeScale = 0;
    veldToast toast(screen.s.services.android.get());
    toast.showText("first");
    screen.s.Seconds(1.5f);
    toast.showText("second");
    EXPECT_EQ(screen.label().text, "second");
    // Now 3 s have passed since the first toast, which would have ended at 2 s, but only 1.5 s
    // since the second. Another 0.6 s takes the second to 2.1 s.
    screen.s.Seconds(1.5f);
    EXPECT_TRUE(screen.pill().activeInHierarchy()) << "the second toast has its own 2 s";
    screen.s.Seconds(0.6f);
    EXPECT_FALSE(screen.pill().activeInHierarchy());
}

TEST(ToastOnScreen, ThePillFitsItsMessageInsideTheScreen) {
    ToastScreen screen;
    veldToast toast(screen.s.services.android.get());
    toast.showText("Hi");
    // No frame has run since showText, so the pill must be sized within the call itself.
    float shortWidth = screen.background().size.x;
    toast.showText("A much longer message that tells the player something");
    float longWidth = screen.background().size.x;
    EXPECT_GT(longWidth, shortWidth);
    // This message is too wide for one line at the usual size, so the font has to shrink for both
    // edges of the pill to stay on the screen.
    toast.showText(std::string(200, 'w'));
    screen.s.Frames(1);
    UiRect r = screen.pill().GetComponent<Panel>()->ScreenRect();
    EXPECT_GE(r.x, 0.0f);
    EXPECT_LE(r.x + r.w, float(screen.s.engine->screen().width));
    EXPECT_LT(screen.label().fontSize, 26.0f) << "a long message gets a smaller font";
}

TEST(ToastOnScreen, AfterASceneReloadTheNewViewShowsToasts) {
    ToastScreen screen;
    // The services, and with them the bridge, outlive the scene. The bridge must therefore reach
    // the new view after the reload and not the destroyed one.
    screen.s.engine->LoadScene("services");  // the old view goes, a new one takes its place
    screen.s.Frames(1);
    veldToast(screen.s.services.android.get()).showText("still here");
    EXPECT_EQ(screen.label().text, "still here");
}

}  // namespace
}  // namespace sb
