#pragma once
// The whole game from start-up, with the screens one call away: the loading bar, the menu,
// a run started with the play button, the pause panel.
#include <string>

#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "screens/inthepanelpause.h"

namespace sb {

class ScreensFixture : public GameFixture {
protected:
    static constexpr float kLoadingSeconds = 5;
    static constexpr float kRunStartSeconds = 1.3f;

    // A fresh process: every shared field at its start-up value, the store kept.
    void Boot() {
        ResetSharedRunState();
        StartGame();
    }
    // Through the loading bar to the menu.
    void ToMenu() { RunSeconds(kLoadingSeconds + 0.1f); }
    // A returning player (no tutorial) at the menu.
    void BootToMenu() {
        Boot();
        store().SetInt("hd", 1);
        ToMenu();
    }
    // Play pressed, the runner live; then as fast as a later run would be, so it may pause.
    void StartRun(float speed = 15) {
        ASSERT_TRUE(Press("btnplay"));
        RunSeconds(kRunStartSeconds + 0.1f);
        ASSERT_TRUE(Playermuving::isplay);
        Playermuving::speedmuving = speed;
    }

    UImanager& ui() { return *UImanager::uimanager; }
    inthepanelpause& pausePanel() { return *inthepanelpause::pauses; }
    float timeScale() { return engine().time().timeScale; }
    void SetTimeScale(float s) { engine().time().timeScale = s; }
    GameObject* Find(const std::string& name) { return scene().FindAny(name); }
    bool Shown(const std::string& name) {
        GameObject* g = Find(name);
        return g && g->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) {
        GameObject* g = Find(name);
        Text* t = g ? g->GetComponent<Text>() : nullptr;
        return t ? t->text : "<no text " + name + ">";
    }
    // One frame with a desktop key: the main button (Enter, Space) or back (Escape).
    void KeyFrame(bool mainButton, bool back) {
        engine().pointer().buttons = {mainButton, back};
        engine().Frame(1.0f / 60.0f);
        engine().pointer().buttons = {};
    }
    // Real seconds while the game may stand at time scale 0.
    void RealSeconds(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine().Frame(1.0f / 60.0f);
    }
};

}  // namespace sb
