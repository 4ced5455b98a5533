// A mystery box is kept with what paid for it: a game that ends before the box is tapped
// opens it at the next start, and each box gives exactly one reward, restarts or not.
#include <gtest/gtest.h>

#include <string>

#include "../screens/gameover_fixture.h"
#include "economy/box_reward_shown.h"
#include "runner/Manageritem.h"

namespace sb {
namespace {

enum class From { Shop, Track };

class BoxKept : public GameOverFixture, public ::testing::WithParamInterface<From> {
protected:
    void BootRich() {
        BootWith([](Store& s) {
            s.SetInt("coin", 5000);
            s.SetInt("key", 0);
            s.SetInt("van", 0);
        });
    }
    // The same store, a new process: the loading screen, then the menu.
    void Restart() {
        ResetSharedRunState();
        StartGame();
        RunSeconds(5.2f);
    }
    Stock Saved() { return {store().GetInt("coin"), store().GetInt("van"), store().GetInt("key")}; }
    bool PanelOpen() { return Shown(ui().panelbox); }
    // The box panel up with an unopened box, bought or brought from a run.
    void BoxOnThePanel(From from) {
        if (from == From::Shop) {
            ASSERT_TRUE(Press("btnopenshopinthemain"));
            ASSERT_TRUE(Press("ClicBuyMysteryBox"));
        } else {
            Play();
            Manageritem::box = true;
            Crash();
            LetOfferRunOut();
        }
        ASSERT_TRUE(PanelOpen());
    }
    // Taps the box and closes it once the close lock is over; returns what it showed.
    std::string OpenAndClose() {
        EXPECT_TRUE(Press("btnopenbox"));
        const std::string shown = ui().yourrandumitembox->text;
        GameSeconds(2.1f);
        EXPECT_TRUE(Press("btnclosebox"));
        return shown;
    }
};

TEST_P(BoxKept, AGameEndedBeforeTheTapOpensTheBoxAtTheNextStart) {
    BootRich();
    BoxOnThePanel(GetParam());
    const Stock paid = Saved();
    if (GetParam() == From::Shop) {
        EXPECT_EQ(paid, (Stock{4500, 0, 0}));
    }

    Restart();
    EXPECT_EQ(Saved(), paid);
    ASSERT_TRUE(PanelOpen()) << "the box paid for is still there";
    EXPECT_TRUE(Shown(ui().panelmain));
    ASSERT_TRUE(Press("btnopenbox"));
    const std::string shown = ui().yourrandumitembox->text;
    EXPECT_EQ(Saved(), paid + RewardShown(shown)) << shown;
    GameSeconds(6);
    ASSERT_TRUE(Press("btnopenbox"));
    EXPECT_EQ(Saved(), paid + RewardShown(shown)) << "a second tap gives nothing more";
    GameSeconds(2.1f);
    ASSERT_TRUE(Press("btnclosebox"));
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Shown(ui().panellost)) << "back to the menu, not to a run's results";
    EXPECT_TRUE(Shown(ui().panelmain));

    Restart();
    EXPECT_FALSE(PanelOpen()) << "an opened box does not come back";
    EXPECT_EQ(Saved(), paid + RewardShown(shown));
}

TEST_P(BoxKept, ABoxOpenedBeforeTheRestartIsNotOpenedAgain) {
    BootRich();
    BoxOnThePanel(GetParam());
    const Stock paid = Saved();
    const std::string shown = OpenAndClose();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Saved(), paid + RewardShown(shown));
    Restart();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Saved(), paid + RewardShown(shown));
}

INSTANTIATE_TEST_SUITE_P(Box, BoxKept, ::testing::Values(From::Shop, From::Track),
                         [](const auto& info) { return info.param == From::Shop ? "Bought" : "FromARun"; });

// Bought again while the first stood open, the second box is not lost under the first.
TEST_F(BoxKept, TwoBoxesBoughtGiveTwoRewards) {
    BootRich();
    BoxOnThePanel(From::Shop);
    ui().ClicBuyMysteryBox();
    EXPECT_EQ(Saved(), (Stock{4000, 0, 0}));
    const std::string first = OpenAndClose();
    ASSERT_TRUE(PanelOpen()) << "the second box comes up";
    const std::string second = OpenAndClose();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Saved(), (Stock{4000, 0, 0}) + RewardShown(first) + RewardShown(second));
    EXPECT_TRUE(Shown(ui().shoppanel));
    Restart();
    EXPECT_FALSE(PanelOpen());
}

}  // namespace
}  // namespace sb
