#pragma once
// The whole game from the main menu to a run, with the way a run ends one call away. The
// runner's own crash comes with its contacts; until then a case crashes the run as the
// crash does for the screens: the run stops and the game over is reached.
#include <string>

#include "economy/managerdata.h"
#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"

namespace sb {

class GameOverFixture : public GameFixture {
protected:
    // A game on a store prepared by `setUp`, at the main menu. The best score stands high
    // unless `setUp` says otherwise, so a run opens the results rather than the new-best stage.
    template <class F>
    void BootWith(F setUp) {
        ResetSharedRunState();
        StartGame();
        store().SetInt("coinmuving", kHighBest);
        setUp(store());
        store().Save();
        // The loading bar takes 5 s of game time.
        RunSeconds(5.2f);
    }
    void Boot() {
        BootWith([](Store&) {});
    }
    // A fresh game, two seconds into its first run (the tutorial's); what the dump said then.
    std::string StartFreshGamesFirstRun() {
        ResetSharedRunState();
        StartGame();
        return RunScript("wait 5.2\npress btnplay\nwait 2\ndump\n");
    }
    // A player who has played before, with 20 keys, 500 coins and a best of 100,000, two
    // seconds into a run that has picked up 25 coins.
    void StartRichPlayersRun() {
    ResetSharedRunState();
    StartGame();
    store().SetInt("hd", 1);
    RunScript(R"(
store key 20
store coin 500
store coinmuving 100000
wait 5.2
press btnplay
wait 2
set UImanager.coin 25
)");
    }
    // The play button, and the 1.3 s until the run is live.
    void Play() {
        ASSERT_TRUE(Press("btnplay"));
        RunSeconds(1.5f);
        ASSERT_TRUE(Playermuving::isplay);
    }
    // A head-on crash: once; a catch reaches the game over twice.
    void Crash(int calls = 1) {
        Playermuving::isplay = false;
        for (int i = 0; i < calls; ++i) ui().Lost();
    }
    // The revive's push-back of the obstacles ahead makes the run live when it ends; it comes
    // with the trains.
    void PushBackEnds() { Playermuving::isplay = true; }
    // Runs frames until the offer's bar has `left` steps to go (the offer is open).
    void RunOfferTo(float left) {
        for (int i = 0; i < 600 && ui().timerforkey->value > left; ++i) RunFrames(1);
    }
    // Past the 2.5 s offer and the results' 1 s waits.
    // (Each 0.025 s step of the offer takes two frames at 60 frames a second.)
    void LetOfferRunOut() { RunSeconds(5); }
    // Until the results offer play again: once the game over is done, 2 s after the offer.
    bool UntilPlayAgain() {
        for (int i = 0; i < 600 && !Shown(ui().Playagainshowhide); ++i) RunFrames(1);
        return Shown(ui().Playagainshowhide);
    }

    static constexpr int kHighBest = 1000000;

    UImanager& ui() { return *UImanager::uimanager; }
    managerdata& data() { return *managerdata::manager; }
    bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    template <class W>
    bool Shown(const Ref<W>& w) { return w && w->gameObject().activeInHierarchy(); }
    std::string TextOf(const Ref<Text>& t) { return t->text; }
};

}  // namespace sb
