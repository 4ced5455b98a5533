// The desktop's keys on each screen, as the window gives them: an arrow plays its stroke,
// which steers a run and never presses a button it crosses; Enter and Space press the main
// button of the screen in front only; Escape backs out of it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "screens_fixture.h"

namespace sb {
namespace {

enum class Front { Menu, Characters, Shop, Settings, BoardPopup, Run, Pause, PauseSettings };

const char* Name(Front f) {
    switch (f) {
        case Front::Menu: return "menu";
        case Front::Characters: return "characters";
        case Front::Shop: return "shop";
        case Front::Settings: return "settings";
        case Front::BoardPopup: return "board popup";
        case Front::Run: return "run";
        case Front::Pause: return "pause";
        case Front::PauseSettings: return "settings over pause";
    }
    return "?";
}

struct KeyCase {
    Front front;
    DeviceKey key;
    std::vector<const char*> shown;   // after the key (and 2 s more)
    std::vector<const char*> hidden;
    bool running;                     // a live run afterwards
};

const std::vector<DeviceKey> kArrows = {DeviceKey::Up, DeviceKey::Down, DeviceKey::Left, DeviceKey::Right};

class KeyRouting : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        BootToMenu();
    }
    void Open(Front f) {
        switch (f) {
            case Front::Menu: break;
            case Front::Characters: ASSERT_TRUE(Press("btnopenbuyshop")); break;
            case Front::Shop: ASSERT_TRUE(Press("btnopenshopinthemain")); break;
            case Front::Settings: ASSERT_TRUE(Press("btnsetinginthemain")); break;
            case Front::BoardPopup: ASSERT_TRUE(Press("btnbuyvan")); break;
            case Front::Run: StartRun(); break;
            case Front::Pause:
                StartRun();
                ASSERT_TRUE(Press("BtnPause"));
                break;
            case Front::PauseSettings:
                StartRun();
                ASSERT_TRUE(Press("BtnPause"));
                ASSERT_TRUE(Press("btnMe"));
                break;
        }
    }
    void Check(const KeyCase& c, const std::string& what) {
        for (const char* s : c.shown) EXPECT_TRUE(Shown(s)) << what << ": " << s << " shown";
        for (const char* h : c.hidden) EXPECT_FALSE(Shown(h)) << what << ": " << h << " hidden";
        EXPECT_EQ(Playermuving::isplay, c.running) << what;
    }
};

TEST_F(KeyRouting, EachKeyActsOnTheScreenInFrontOnly) {
    const DeviceKey enter = DeviceKey::Enter, space = DeviceKey::Space, escape = DeviceKey::Escape;
    const std::vector<KeyCase> cases = {
        {Front::Menu, enter, {"panelcoin"}, {"panelmain"}, true},
        {Front::Menu, space, {"panelcoin"}, {"panelmain"}, true},
        {Front::Menu, escape, {"panelmain"}, {"Canvatbuyshop", "showsetting", "shoppanel"}, false},
        {Front::Characters, enter, {"Canvatbuyshop", "panelmain"}, {"panelcoin"}, false},
        {Front::Characters, space, {"Canvatbuyshop", "panelmain"}, {"panelcoin"}, false},
        {Front::Characters, escape, {"panelmain"}, {"Canvatbuyshop", "panelcoin"}, false},
        {Front::Shop, enter, {"shoppanel", "panelmain"}, {"panelcoin"}, false},
        {Front::Shop, escape, {"panelmain"}, {"shoppanel", "panelcoin"}, false},
        {Front::Settings, enter, {"panelmain"}, {"showsetting", "panelcoin"}, false},
        {Front::Settings, escape, {"panelmain"}, {"showsetting", "panelcoin"}, false},
        {Front::BoardPopup, enter, {"panelmain"}, {"showbuyvaninthemain", "panelcoin"}, false},
        {Front::BoardPopup, escape, {"panelmain"}, {"showbuyvaninthemain", "panelcoin"}, false},
        {Front::Run, enter, {"panelcoin"}, {"panelpause"}, true},
        {Front::Run, escape, {"panelpause"}, {}, true},
        {Front::Pause, enter, {"showtextwhait"}, {"panelpause"}, true},
        {Front::Pause, escape, {"showtextwhait"}, {"panelpause"}, true},
        {Front::PauseSettings, escape, {"panelpause"}, {"showsetting", "panelmain"}, true},
        {Front::PauseSettings, enter, {"panelpause"}, {"showsetting", "panelmain"}, true},
    };
    for (const KeyCase& c : cases) {
        const std::string what = std::string(Name(c.front)) + " + key " + std::to_string(int(c.key));
        Boot();
        store().SetInt("hd", 1);
        ToMenu();
        Open(c.front);
        Key(c.key);
        // Long enough for a hidden run to have started and shown its HUD.
        c.front == Front::Pause || c.front == Front::PauseSettings ? RealSeconds(0.5f) : RunSeconds(2);
        Check(c, what);
    }
}

TEST_F(KeyRouting, ArrowsOnTheMenusPressNothing) {
    for (Front f : {Front::Menu, Front::Characters, Front::Shop}) {
        for (DeviceKey arrow : kArrows) {
            Boot();
            store().SetInt("hd", 1);
            ToMenu();
            Open(f);
            const bool characters = Shown("Canvatbuyshop"), shop = Shown("shoppanel");
            Key(arrow);
            RunSeconds(2);
            const std::string what = std::string(Name(f)) + " + arrow " + std::to_string(int(arrow));
            EXPECT_EQ(Shown("Canvatbuyshop"), characters) << what;
            EXPECT_EQ(Shown("shoppanel"), shop) << what;
            EXPECT_TRUE(Shown("panelmain")) << what;
            EXPECT_FALSE(Shown("showsetting")) << what;
            EXPECT_FALSE(Playermuving::isplay) << what;
        }
    }
}

TEST_F(KeyRouting, ArrowsStillSteerARun) {
    StartRun();
    RunSeconds(0.5f);
    Key(DeviceKey::Left);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Playermuving::player->transform().position().x, -2.5f) << "one lane toward -x";
    Key(DeviceKey::Right);
    Key(DeviceKey::Right);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Playermuving::player->transform().position().x, 2.5f);
    EXPECT_FALSE(Shown("panelpause")) << "the stroke crossing the pause button does not press it";
}

}  // namespace
}  // namespace sb
