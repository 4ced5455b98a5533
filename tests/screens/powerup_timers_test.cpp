// The power-up timers: their lengths by upgrade level, a restart from an empty bar, a flag
// cleared elsewhere ending a timer early, the pause freezing every bar, and the HUD's stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "runner/Manageritem.h"
#include "screens/TimerBarStack.h"
#include "screens/screens_fixture.h"
#include "screens/timer_rules.h"

namespace sb {

namespace {

using Timer = Routine (UImanager::*)();

// Runs the power-up timers, which are routines of UImanager, and watches their bars and panels. A
// test starts a timer through a member pointer; the timer raises a static flag in Manageritem,
// shows its panel and fills its bar tick by tick. It ends when the bar is full or when its flag is
// cleared. The tables tie each timer to its level key, flag, panel and bar, so one test body
// serves several timers. The flags are shared statics, so tests clear them before the next timer
// starts.
struct TimerCase {
    const char* name;
    Timer start;
    const char* levelKey;  // none: the board, 300 ticks at every level
    bool* flag;
    const char* panel;
    const char* bar;
};

const TimerCase kSneakers{"sneakers", &UImanager::delayslideritemgiay, "giay", &Manageritem::giay, "panelslidergiay",
                          "timeriteamgiay"};
const TimerCase kMagnet{"magnet", &UImanager::delayslideritemhut, "magnet", &Manageritem::hutcoin, "panelsliderhut",
                        "timeriteamhut"};
const TimerCase kDouble{"double coins", &UImanager::delayslideritemx2, "x2", &Manageritem::x2coin, "panelsliderx2",
                        "timeriteamx2"};
const TimerCase kBoard{"hoverboard", &UImanager::delayslideritem, nullptr, &Manageritem::van, "panelslidervan",
                       "timeriteam"};
// The long flight is left out because its timer does not raise its own flag, so the start and
// restart checks do not fit it.
const TimerCase kFlagTimers[] = {kSneakers, kMagnet, kDouble, kBoard};

class PowerUpTimersTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Boot();
        ToMenu();
    }
    // The member call creates the routine and StartRoutine runs it up to its first wait, so flag,
    // panel and bar length can be checked right after this returns.
    void Start(Timer t) { ui().StartRoutine((ui().*t)()); }
    Slider& Bar(const char* name) { return *Find(name)->GetComponent<Slider>(); }
    // Has to be called before Start, because the bar's length is fixed when the timer starts.
    void Level(const char* key, int level) { store().SetInt(key, level); }
    // Shown by the timer itself: outside a run the HUD above it is hidden.
    bool Up(const char* name) { return Find(name)->activeSelf(); }
};

// The rule is 100 ticks plus 30 per level, a tick being a tenth of a second: level 2 gives 160
// ticks, or 16 s. Level 12 gives 460, so the growth does not stop at level 6.
TEST(TimerRules, LevelBasedTimersLastTenSecondsAndThreeMorePerLevel) {
    struct Case {
        int level, ticks;
    };
    for (const Case c : {Case{0, 100}, {1, 130}, {2, 160}, {5, 250}, {6, 280}, {12, 460}})
        EXPECT_EQ(PowerUpTimerTicks(c.level), c.ticks) << "level " << c.level;
}

TEST_F(PowerUpTimersTest, BarLengthFollowsTheUpgradeLevelAndTheTimerEndsWhenFull) {
    for (const TimerCase& t : {kSneakers, kMagnet, kDouble, kBoard}) {
        for (int level : {0, 3}) {
            SCOPED_TRACE(std::string(t.name) + " level " + std::to_string(level));
            if (t.levelKey) Level(t.levelKey, level);
            // 10 s at level 0 and 3 s more a level; the board 30 s whatever its level. The bar
            // fills a tenth of a second at a time.
            const float seconds = !t.levelKey ? 30 : level == 0 ? 10 : 19;
            const float ticks = seconds * 10;
            Start(t.start);
            EXPECT_TRUE(*t.flag);
            ASSERT_TRUE(Up(t.panel));
            EXPECT_FLOAT_EQ(Bar(t.bar).maxValue, ticks);
            GameSeconds(seconds - 0.15f);
            EXPECT_TRUE(Up(t.panel)) << "still running just before the bar is full";
            EXPECT_TRUE(*t.flag) << "the power-up lasts as long as its bar";
            EXPECT_GE(Bar(t.bar).value, ticks - 2);
            GameSeconds(0.3f);
            EXPECT_FALSE(Up(t.panel)) << "ended once full";
            EXPECT_FALSE(*t.flag) << "the power-up ends with its bar";
            *t.flag = false;
        }
    }
}

TEST_F(PowerUpTimersTest, PickingTheSameAgainRestartsFromAnEmptyBar) {
    for (const TimerCase& t : kFlagTimers) {
        SCOPED_TRACE(t.name);
        Start(t.start);
        GameSeconds(4);
        // Four seconds are about 40 ticks. A well filled bar is needed here, or the fresh one
        // could not be told from it.
        ASSERT_GT(Bar(t.bar).value, 35);
        Start(t.start);
        EXPECT_FALSE(*t.flag) << "cleared, so the running one ends at its next tick";
        // The old timer needs up to a tick to notice the cleared flag, and only then does the new
        // one raise it again. After 0.35 s the fresh bar can have at most three ticks.
        GameSeconds(0.35f);
        EXPECT_TRUE(*t.flag);
        EXPECT_TRUE(Up(t.panel));
        EXPECT_LE(Bar(t.bar).value, 3) << "a fresh bar";
        // The full length again, counted from the restart.
        const float full = Bar(t.bar).maxValue * kTimerTickSeconds;
        // Counted from the second start, this reaches 0.25 s before the full length and the next
        // wait reaches 0.35 s after it, which leaves room for the fresh bar's slightly late
        // beginning.
        GameSeconds(full - 0.6f);
        EXPECT_TRUE(Up(t.panel));
        GameSeconds(0.6f);
        EXPECT_FALSE(Up(t.panel));
        *t.flag = false;
    }
}

TEST_F(PowerUpTimersTest, FlagClearedElsewhereEndsItsTimerAtTheNextTick) {
    for (const TimerCase& t : kFlagTimers) {
        SCOPED_TRACE(t.name);
        Start(t.start);
        GameSeconds(2);
        *t.flag = false;
        // A little more than one tick, so the timer has looked at its flag once whatever the
        // phase.
        GameSeconds(0.12f);
        EXPECT_FALSE(Up(t.panel));
        EXPECT_FALSE(Up(t.bar));
    }
}

TEST_F(PowerUpTimersTest, BoardBarEndsAsSoonAsALongFlightStarts) {
    Start(&UImanager::delayslideritem);
    GameSeconds(1);
    // The board's own flag is not touched here, so it is the flight alone that ends the bar.
    Manageritem::baylongcoin = true;
    GameSeconds(0.12f);
    EXPECT_FALSE(Up("panelslidervan"));
    Manageritem::baylongcoin = false;
}

TEST_F(PowerUpTimersTest, LongFlightBarCruisesThreeSecondsMoreWhenFull) {
    Level("itemfly", 1);
    // Raised before the start, because this timer only reads the flag and would otherwise find the
    // flight already over.
    Manageritem::baylongcoin = true;
    Start(&UImanager::delayslideritembay);
    EXPECT_FLOAT_EQ(Bar("timeriteambay").maxValue, 130);
    // Level 1 fills the bar in 13 s and the flight lasts 3 s more, to 16 s. The checks at 15.5 s
    // and 16.2 s lie on either side of that end.
    GameSeconds(13 + 2.5f);
    EXPECT_TRUE(Up("panelsliderbay")) << "the extra seconds of the flight";
    GameSeconds(0.7f);
    EXPECT_FALSE(Up("panelsliderbay"));
    Manageritem::baylongcoin = false;
}

TEST_F(PowerUpTimersTest, LongFlightEndedOtherwiseOnlyHidesItsBar) {
    Manageritem::baylongcoin = true;
    Start(&UImanager::delayslideritembay);
    GameSeconds(2);
    Manageritem::baylongcoin = false;
    GameSeconds(0.12f);
    EXPECT_FALSE(Up("panelsliderbay"));
}

TEST_F(PowerUpTimersTest, TimeScaleZeroFreezesEveryBar) {
    const TimerCase kLongFlight{"long jetpack", &UImanager::delayslideritembay, "itemfly", &Manageritem::baylongcoin,
                                "panelsliderbay", "timeriteambay"};
    for (const TimerCase& t : {kSneakers, kMagnet, kDouble, kBoard, kLongFlight}) {
        SCOPED_TRACE(t.name);
        if (t.flag == &Manageritem::baylongcoin) *t.flag = true;  // the flight sets it, not the timer
        Start(t.start);
        GameSeconds(1);
        const float before = Bar(t.bar).value;
        SetTimeScale(0);
        // Real time goes on while the time scale is 0, so a timer that counted real seconds would
        // move its bar by about 30 ticks here.
        RealSeconds(3);
        EXPECT_FLOAT_EQ(Bar(t.bar).value, before);
        EXPECT_TRUE(*t.flag);
        EXPECT_TRUE(Up(t.panel));
        SetTimeScale(1);
        GameSeconds(1);
        // One second of game time adds about ten ticks, so more than five shows that the bar moves
        // again without depending on the exact tick.
        EXPECT_GT(Bar(t.bar).value, before + 5) << "goes on when the game does";
        *t.flag = false;
        GameSeconds(0.15f);
        EXPECT_FALSE(Up(t.panel));
    }
}

TEST_F(PowerUpTimersTest, DeleteAllSliderSwitchesTheBarsOffUntilTheirNextTick) {
    Start(&UImanager::delayslideritemgiay);
    Start(&UImanager::delayslideritemhut);
    GameSeconds(0.5f);
    ui().DeleteAllSlider();
    for (const char* b : {"timeriteam", "timeriteamhut", "timeriteamx2", "timeriteamgiay", "timeriteambay"})
        EXPECT_FALSE(Bar(b).enabled()) << b;
    // Long enough for one tick of each timer. The sneakers' timer switches its bar on again at
    // every tick, the magnet's does not.
    GameSeconds(0.15f);
    EXPECT_TRUE(Bar("timeriteamgiay").enabled());
    EXPECT_FALSE(Bar("timeriteamhut").enabled()) << "the magnet's bar is switched on only at its start";
}

TEST_F(PowerUpTimersTest, ShownTimersStackWithoutGaps) {
    // The timer panels lie under the HUD, which is hidden outside a run, so the stacking is
    // checked in a live one.
    StartRun();
    Start(&UImanager::delayslideritemx2);
    Start(&UImanager::delayslideritemgiay);
    RunFrames(2);
    auto y = [&](const char* panel) { return Find(panel)->GetComponent<Panel>()->anchoredPosition.y; };
    auto& stack = *Find("panelcoin")->GetComponent<TimerBarStack>();
    EXPECT_FLOAT_EQ(y("panelsliderx2"), stack.top);
    // Slots go downwards from top, each step lower than the one before, so the second shown panel
    // sits one step below the first.
    EXPECT_FLOAT_EQ(y("panelslidergiay"), stack.top - stack.step);
    // Clearing the flag ends the double-coins timer at its next tick and hides its panel. The
    // stack then counts only the panels still shown, so the sneakers take the top slot.
    Manageritem::x2coin = false;
    GameSeconds(0.15f);
    EXPECT_FLOAT_EQ(y("panelslidergiay"), stack.top) << "moves up into the gap";
}

}  // namespace

}  // namespace sb
