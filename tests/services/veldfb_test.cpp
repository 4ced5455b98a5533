// The sign-in component: its store key, its two connectivity checks and their notice,
// and leaving the screen.
#include <gtest/gtest.h>

#include <optional>

#include "support/game_fixture.h"
#include "platform/animation.h"
#include "platform/services/local_http_server.h"
#include "platform/services/log_capture.h"
#include "platform/ui.h"
#include "services/connection_notice.h"
#include "services/veldfb.h"
#include "services_scene.h"

namespace sb {
namespace {

using test::ServicesScene;

// Finds the notice's objects anew on each call, so one view can be used across many frames.
struct NoticeView {
    ServicesScene& s;
    Animator& animator() { return *s.Find("amin").GetComponent<Animator>(); }
    bool cardShown() { return s.Find("noticecard").activeInHierarchy(); }
};

// The notice plays "open" at once, is enabled 0.5 s later, raises "open" 1.5 s after that
// for 1.5 s, then stops and is disabled.
void ExpectNoticeRuns(ServicesScene& s) {
    // Must be called before any frame runs after the notice starts, because the times are counted
    // from here. The samples lie on both sides of the early changes: 0.4 and 0.6 s around the
    // enabling at 0.5 s, 1.9 and 2.1 s around the raising at 2 s. The drop at 3.5 s is checked at
    // 3.7 s.
    NoticeView notice{s};
    Animator& a = notice.animator();
    EXPECT_EQ(a.currentStateName(), "open");
    EXPECT_FALSE(a.enabled());
    s.Seconds(0.4f);
    EXPECT_FALSE(a.enabled());
    s.Seconds(0.2f);  // 0.6 s
    EXPECT_TRUE(a.enabled());
    EXPECT_FALSE(a.GetBool("open"));
    EXPECT_FALSE(notice.cardShown());
    s.Seconds(1.3f);  // 1.9 s
    EXPECT_FALSE(a.GetBool("open"));
    s.Seconds(0.2f);  // 2.1 s
    EXPECT_TRUE(a.GetBool("open"));
    s.Seconds(0.4f);  // eased in
    EXPECT_TRUE(notice.cardShown());
    // This is 2.5 s in, half a second after "open" was raised, and the easing must have reached
    // exactly its end value.
    EXPECT_EQ(s.Find("amin").GetComponent<ConnectionNotice>()->shown(), 1.0f);
    EXPECT_EQ(s.Find("noticetitle").GetComponent<Text>()->text, "No internet connection");
    s.Seconds(1.0f);  // 3.5 s: just before it drops
    s.Seconds(0.2f);  // 3.7 s
    EXPECT_FALSE(a.GetBool("open"));
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(a.isPlaying());
    // The animator is already off at 3.7 s; the card has until 4.1 s to finish easing out.
    s.Seconds(0.4f);
    EXPECT_FALSE(notice.cardShown()) << "eased out and hidden";
}

TEST(veldfbProbe, WithoutAnAddressTheCoinsButtonReportsOfflineAtOnceAndSendsNothing) {
    ServicesScene s;  // no probe address
    // No frame runs between this call and the next check, so Offline must be set inside the call
    // and not by a later step.
    s.signIn().GetCoinInADS_Logto_Facebook(100);
    EXPECT_EQ(s.signIn().probeState, ProbeState::Offline) << "in the same frame";
    EXPECT_TRUE(s.recordedWeb->urls().empty());
    ExpectNoticeRuns(s);
    EXPECT_TRUE(s.recordedWeb->urls().empty());
}

TEST(veldfbProbe, TheProbeAddressIsAskedAndItsOutcomeDecides) {
    struct Case {
        const char* name;
        std::string error;
        ProbeState expected;
        bool notice;
    };
    const Case cases[] = {
        {"answered", "", ProbeState::Online, false},
        {"failed", "Could not resolve host", ProbeState::Offline, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesScene s(test::ServicesChoice::Probe("http://127.0.0.1:9/probe"));
        s.signIn().GetCoinInADS_Logto_Facebook(0);
        ASSERT_EQ(s.recordedWeb->urls(), std::vector<std::string>{"http://127.0.0.1:9/probe"});
        EXPECT_EQ(s.signIn().probeState, ProbeState::Waiting);
        s.Frames(30);
        EXPECT_EQ(s.signIn().probeState, ProbeState::Waiting) << "waits for the answer";
        s.recordedWeb->Finish(1, c.error);
        // Finish only records the outcome; frames are needed to deliver it and to let the waiting
        // check go on.
        s.Frames(2);
        EXPECT_EQ(s.signIn().probeState, c.expected);
        // In the answered row the animator must not have entered "open", which shows that the
        // notice never started, rather than that it is already over.
        EXPECT_EQ(NoticeView{s}.animator().currentStateName() == "open", c.notice);
        // Four seconds outlast the whole notice, so the card must be down in the failed row too.
        s.Seconds(4);
        EXPECT_FALSE(NoticeView{s}.cardShown());
        // Online or not, nothing is granted and nothing else changes.
        EXPECT_EQ(s.store->GetInt(kAlowGetCoinKey, -1), 0);
        EXPECT_FALSE(s.Find("PanelOnline").activeSelf());
        EXPECT_EQ(s.recordedWeb->urls().size(), 1u);
    }
}

TEST(veldfbProbe, AnUnansweredProbeGivesUpAsOffline) {
    ServicesScene s(test::ServicesChoice::Probe("http://127.0.0.1:9/probe"));
    s.signIn().GetCoinInADS_Logto_Facebook(0);
    // The wait is limited by a number of frames, not by seconds. The test looks five frames before
    // the limit and five after it, while the recorder never finishes the request.
    s.Frames(veldfb::kMaxProbeChecks - 5);
    EXPECT_EQ(s.signIn().probeState, ProbeState::Waiting);
    s.Frames(10);
    EXPECT_EQ(s.signIn().probeState, ProbeState::Offline);
    EXPECT_EQ(NoticeView{s}.animator().currentStateName(), "open");
}

TEST(veldfbProbe, AgainstALocalServerOnlineAndFailing) {
    struct Case {
        const char* status;
        ProbeState expected;
    };
    for (const Case& c : {Case{"200 OK", ProbeState::Online}, Case{"500 Internal Server Error", ProbeState::Offline}}) {
        SCOPED_TRACE(c.status);
        test::LocalHttpServer server(test::CannedResponse(c.status));
        // Real requests take real time, so this scene runs with FramesUntil, which sleeps between
        // frames; stepping frames at full speed could use up the allowed checks before the server
        // answers.
        ServicesScene s(test::ServicesChoice::RealWeb(server.Url("/probe")));
        s.signIn().GetCoinInADS_Logto_Facebook(0);
        s.FramesUntil([&] { return s.signIn().probeState != ProbeState::Waiting; });
        s.Frames(2);  // the check goes on once its wait is over
        EXPECT_EQ(s.signIn().probeState, c.expected);
        EXPECT_EQ(server.connections(), 1);
        EXPECT_EQ(NoticeView{s}.animator().currentStateName() == "open", c.expected == ProbeState::Offline);
    }
}

// A usable probe address is set on purpose: this path must still send nothing and end offline,
// unlike the coins button, which asks that address. The panel, the image and the sign-in flag are
// checked after the full notice, so nothing may have changed them along the way.
TEST(veldfbSignIn, TheSignInCheckAsksNothingAndAlwaysShowsTheNotice) {
    ServicesScene s(test::ServicesChoice::Probe("http://127.0.0.1:9/probe"));
    s.signIn().longin();
    EXPECT_EQ(s.signIn().probeState, ProbeState::Offline);
    EXPECT_TRUE(s.recordedWeb->urls().empty()) << "the empty address is never sent";
    ExpectNoticeRuns(s);
    EXPECT_FALSE(s.Find("PanelOnline").activeSelf());
    EXPECT_TRUE(s.signIn().imglog->enabled());
    EXPECT_FALSE(s.signIn().WhatIsLoggerIn());
}

TEST(veldfbSignIn, DisablingMovesTheButtonsJustAboveTheScreen) {
    // The tenth added to the height is an integer division. 960 gives 1056 and 1280 gives 1408,
    // but 955 gives 1050 and not 1050.5, a difference the 0.01 tolerance would catch.
    for (int height : {960, 955, 1280}) {
        SCOPED_TRACE(height);
        ServicesScene s;
        s.engine->screen() = {540, height};
        // One frame runs after the screen size is changed, before any position is read.
        s.Frames(1);
        GameObject& group = s.Find("showbtnss");
        group.SetActive(true);
        Widget& w = *group.GetComponent<Widget>();
        float xBefore = w.ScreenRect().x;
        // The animator is switched on first, so finding it off afterwards can only come from
        // disabling the component.
        s.signIn().amin->SetEnabled(true);
        s.signIn().SetEnabled(false);
        UiRect r = w.ScreenRect();
        // The position is compared at the widget's pivot, not at its top edge, so the pivot's
        // share of the height is added to the rectangle's y.
        EXPECT_NEAR(r.y + w.pivot.y * r.h, float(height + height / 10), 0.01f);
        EXPECT_FLOAT_EQ(r.x, xBefore);
        EXPECT_FALSE(s.signIn().amin->enabled());
    }
}

TEST(veldfbSignIn, AReloadInTheMiddleOfANoticeLeavesNoMissingReference) {
    ServicesScene s;
    s.signIn().GetCoinInADS_Logto_Facebook(0);
    s.Seconds(2.2f);  // the notice is up
    // Capturing starts just before the reload, so lines logged earlier don't count.
    test::LogCapture log;
    s.engine->LoadScene("services");
    // The old notice was 2.2 s in and would have dropped at 3.5 s. Three more seconds go well past
    // that, so a leftover step reaching for destroyed objects would have logged by now.
    s.Seconds(3);
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_FALSE(s.Find("noticecard").activeSelf()) << "the new scene starts without a notice";
    EXPECT_FALSE(s.Find("amin").GetComponent<Animator>()->enabled());
}

// These tests start the whole game through the fixture, with a store file that survives restarts,
// where ServicesScene has only a store in memory.
class veldfbStore : public GameFixture {};

TEST_F(veldfbStore, SignInRewardKeyIsWrittenOnceAndNeverRaised) {
    struct Case {
        const char* name;
        std::optional<int> before;
        int after;
    };
    const Case cases[] = {{"fresh install", std::nullopt, 0}, {"already 0", 0, 0}, {"kept as it was", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first start only opens the store so that the row's value can be planted. The second
        // builds the scene on that value, and the third reads back what reached the file.
        StartGame();  // the store file is kept between starts
        RunFrames(1);
        if (c.before) {
            store().SetInt(kAlowGetCoinKey, *c.before);
        } else {
            // The file is shared by all rows, so a fresh install has to be made by removing the
            // key.
            store().DeleteKey(kAlowGetCoinKey);
        }
        // The planted state must be on disk before the restart, or the next start would read the
        // old one.
        ASSERT_TRUE(store().Save());
        StartGame();
        EXPECT_TRUE(store().HasKey(kAlowGetCoinKey)) << "as soon as the scene is built";
        EXPECT_EQ(store().GetInt(kAlowGetCoinKey), c.after);
        RunSeconds(1);
        StartGame();  // and it was saved
        EXPECT_EQ(store().GetInt(kAlowGetCoinKey), c.after);
    }
}

TEST_F(veldfbStore, TheGameSceneHasTheSignInComponentAndTheAdControls) {
    StartGame();
    RunFrames(2);
    // Asserted because the next line goes through this reference, which must lead to the component
    // on the scene's own object.
    ASSERT_TRUE(veldfb::checkloging);
    EXPECT_EQ(&veldfb::checkloging->gameObject(), scene().Find("veldfb"));
    for (const char* name : {"glInters", "veldinitadmod", "UimanagerAdmod", "toastview"})
        EXPECT_NE(scene().FindAny(name), nullptr) << name;
    EXPECT_TRUE(services().recordedWeb->urls().empty()) << "no request at start-up";
}

}  // namespace
}  // namespace sb
