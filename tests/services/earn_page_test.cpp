// The shop's earn-coins page: its three ways to coins, the sign-in one behind the
// connectivity probe, with the no-connection notice when the game is offline.
#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/animation.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "services/UimanagerAdmod.h"
#include "services/connection_notice.h"

namespace sb {
namespace {

constexpr const char* kWays[] = {"btn_Getcoinvideo", "btn_Getcoin_logto_facebook", "btn_Getcoin_Intall_App"};

class EarnPage : public GameFixture {
protected:
    void OpenPage() {
        ResetSharedRunState();
        StartGame();
        RunSeconds(5.5f);
        ASSERT_TRUE(Press("btnopenshopinthemain"));
        ASSERT_TRUE(Press("btnopenshopEarm"));
        RunSeconds(0.3f);
    }
    GameObject& Find(const std::string& name) {
        GameObject* g = scene().FindAny(name);
        EXPECT_NE(g, nullptr) << name;
        return *g;
    }
    Animator& notice() { return *Find("amin").GetComponent<Animator>(); }
    bool NoticeShown() { return Find("noticecard").activeInHierarchy(); }
    std::string Label() { return Find("showtextog_facebook").GetComponent<Text>()->text; }
};

TEST_F(EarnPage, ShowsItsThreeButtonsAndHandsThemToTheirHolder) {
    OpenPage();
    EXPECT_TRUE(Find("panel_Earm_Coin").activeInHierarchy());
    const std::string dump = Dump();
    const UimanagerAdmod* holder = Find("UimanagerAdmod").GetComponent<UimanagerAdmod>();
    ASSERT_NE(holder, nullptr);
    for (const char* way : kWays) {
        SCOPED_TRACE(way);
        EXPECT_TRUE(Find(way).activeInHierarchy());
        EXPECT_NE(dump.find(std::string("\"") + way + "\""), std::string::npos) << "a button a script can press";
    }
    EXPECT_EQ(holder->btn_Getcoinvideo.get(), Find(kWays[0]).GetComponent<Button>());
    EXPECT_EQ(holder->btn_Getcoin_logto_facebook.get(), Find(kWays[1]).GetComponent<Button>());
    EXPECT_EQ(holder->btn_Getcoin_Intall_App.get(), Find(kWays[2]).GetComponent<Button>());
    EXPECT_EQ(Label(), "Login to get coins");
}

TEST_F(EarnPage, SigningInOfflineShowsTheNoticeAndGrantsNothing) {
    OpenPage();  // no probe address: offline at once
    const int64_t coins = store().GetInt("coin", -1);
    ASSERT_TRUE(Press("btn_Getcoin_logto_facebook"));
    EXPECT_EQ(notice().currentStateName(), "open");
    EXPECT_TRUE(services().recordedWeb->urls().empty()) << "nothing is sent";
    RunSeconds(1.8f);
    EXPECT_FALSE(NoticeShown()) << "the card comes in 2 s after the press";
    RunSeconds(0.8f);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Find("noticetitle").GetComponent<Text>()->text, "No internet connection");
    RunSeconds(2.0f);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(store().GetInt("coin", -1), coins);
    EXPECT_EQ(store().GetInt("alowgetcoin", -1), 0);
    EXPECT_EQ(Label(), "Login to get coins");
}

TEST_F(EarnPage, SigningInOnlineShowsNoNoticeAndGrantsNothing) {
    OpenPage();
    services().settings.probeUrl = "http://127.0.0.1:9/probe";
    const int64_t coins = store().GetInt("coin", -1);
    ASSERT_TRUE(Press("btn_Getcoin_logto_facebook"));
    ASSERT_EQ(services().recordedWeb->urls(), std::vector<std::string>{"http://127.0.0.1:9/probe"});
    services().recordedWeb->Finish(1);
    RunSeconds(3);
    EXPECT_NE(notice().currentStateName(), "open");
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(store().GetInt("coin", -1), coins);
    EXPECT_EQ(Label(), "Login to get coins");
}

// The video and app offers have nothing behind them: pressed, they change nothing.
TEST_F(EarnPage, TheVideoAndAppOffersChangeNothing) {
    OpenPage();
    const int64_t coins = store().GetInt("coin", -1);
    for (const char* way : {kWays[0], kWays[2]}) {
        ASSERT_TRUE(Press(way)) << way;
        RunSeconds(2.5f);
        EXPECT_FALSE(NoticeShown()) << way;
        EXPECT_TRUE(Find("panel_Earm_Coin").activeInHierarchy());
    }
    EXPECT_EQ(store().GetInt("coin", -1), coins);
}

}  // namespace
}  // namespace sb
