// Automation against a small hand-built scene: what dump lists (buttons a script can press,
// bars, the chaser, the camera, the screen) and pressing a button whose name has spaces.
#include <gtest/gtest.h>

#include <sstream>

#include "app/dump.h"
#include "app/script.h"
#include "chase/veldemty.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "platform/shared_fields.h"
#include "platform/ui.h"

namespace sb {
namespace {

// The scene pairs each kind of widget that the dump should list with one it should leave out; the
// tests then read the dump text or press through a script. The engine and its scene are rebuilt
// for each test, but veldemty::emtyplayer is static and has to be cleared by hand.
struct AutomationScene : ::testing::Test {
    Engine engine;
    SharedFieldTable fields;
    GameObject& canvasObject = engine.scene().CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    int playAgainClicks = 0;

    template <class T>
    T& Add(const std::string& name) {
        // Widgets are made as children of the canvas in call order, which is the order the dump
        // test expects for the buttons.
        GameObject& go = engine.scene().CreateObject(name, &canvasObject.transform());
        T& w = go.AddComponent<T>();
        w.size = {100, 40};
        return w;
    }
    void SetUp() override {
        Add<Button>("Play Again").AddListener([this] { ++playAgainClicks; });
        // Left out of the dump for two different reasons: this one is shown but cannot be pressed,
        // the next is switched off with its object.
        Add<Button>("Locked").interactable = false;
        Add<Button>("Hidden").gameObject().SetActive(false);
        Add<Button>("shop");
        Slider& jet = Add<Slider>("Jetpack Bar");
        jet.value = 3;
        jet.maxValue = 10;
        Image& magnet = Add<Image>("Magnet Bar");
        magnet.fill = FillMethod::Horizontal;
        magnet.fillAmount = 0.25f;
        Add<Image>("Plain Picture");
        Slider& gone = Add<Slider>("Hidden Bar");
        // Switches off only the component; the object itself stays active, unlike the one named
        // Hidden.
        gone.SetEnabled(false);

        GameObject& cam = engine.scene().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({1, 2, 3});
        Camera& c = cam.AddComponent<Camera>();
        c.fieldOfView = 60;
        c.orthographic = true;
        GameObject& guard = engine.scene().CreateObject("guard");
        guard.transform().SetPosition({0, 0, -4});
        guard.AddComponent<veldemty>();
        engine.screen() = {720, 1280};
        engine.Frame(1.0f / 60.0f);
    }
    // The static member outlives the fixture's engine, so it is reset before the next test builds
    // its own scene.
    void TearDown() override { veldemty::emtyplayer = nullptr; }
};

TEST_F(AutomationScene, DumpListsWhatAScriptCanPressAndWhatItCanSee) {
    const std::string dump = DumpState(engine, fields);
    EXPECT_NE(dump.find("\"buttons\":[\"Play Again\",\"shop\"]"), std::string::npos)
        << "only shown, interactable buttons, in hierarchy order: " << dump;
    // 3 of 10 is 0.3, and the float nearest to that prints as 0.300000012 with nine significant
    // digits; 0.25 is exact in binary and prints short.
    EXPECT_NE(dump.find("\"bars\":{\"Jetpack Bar\":{\"value\":3,\"max\":10,\"fill\":0.300000012},"
                        "\"Magnet Bar\":{\"fill\":0.25}}"),
              std::string::npos)
        << "shown sliders and filled images only: " << dump;
    EXPECT_NE(dump.find("\"chaser\":{\"position\":[0,0,-4]}"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"camera\":{\"position\":[1,2,3],\"fieldOfView\":60,\"orthographic\":true}"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("\"screen\":[720,1280]"), std::string::npos) << dump;
}

TEST_F(AutomationScene, WithoutChaserOrCameraTheyAreNull) {
    engine.scene().FindWithTag("MainCamera")->SetActive(false);
    // The guard object is still in the scene: clearing the static reference is enough for the dump
    // to report no chaser, while the camera goes missing by its object being inactive.
    veldemty::emtyplayer = nullptr;
    const std::string dump = DumpState(engine, fields);
    EXPECT_NE(dump.find("\"chaser\":null"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"camera\":null"), std::string::npos) << dump;
}

TEST_F(AutomationScene, PressTakesANameWithSpacesInDoubleQuotes) {
    ScriptParse p = ParseScript("press \"Play Again\"\npress shop\n", fields);
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.commands.size(), 2u);
    EXPECT_EQ(p.commands[0].name, "Play Again");
    Automation automation(engine, fields);
    std::ostringstream out;
    EXPECT_EQ(automation.Run(p.commands, out), "");
    EXPECT_EQ(playAgainClicks, 1);

    struct Case { const char* script; const char* error; };
    const Case bad[] = {
        {"press \"Play Again\n", "line 1: press: the name's closing quote is missing"},
        {"press Play Again\n", "line 1: press wants one WIDGET name"},
        {"press \"\"\n", "line 1: press wants one WIDGET name"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.script);
        // rfind with position 0 can match only at the start, so this checks that the error begins
        // with the expected text.
        EXPECT_EQ(ParseScript(c.script, fields).error.rfind(c.error, 0), 0u) << ParseScript(c.script, fields).error;
    }
    ScriptParse locked = ParseScript("frames 1\npress \"Locked\"\n", fields);
    ASSERT_EQ(locked.error, "");
    EXPECT_EQ(automation.Run(locked.commands, out), "line 2: no active, interactable button named 'Locked'");
}

TEST_F(AutomationScene, TimescaleSetsTheEnginesTimeScale) {
    ScriptParse p = ParseScript("timescale 0.5\nframes 60\n", fields);
    ASSERT_EQ(p.error, "");
    Automation automation(engine, fields);
    std::ostringstream out;
    // SetUp has already run a frame, so the test measures a difference: 60 frames of 1/60 s at
    // scale 0.5 add 0.5 s.
    const double before = engine.time().time;
    ASSERT_EQ(automation.Run(p.commands, out), "");
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.5f);
    EXPECT_NEAR(engine.time().time - before, 0.5, 1e-4) << "a second of frames is half a second of game time";
    for (const char* bad : {"timescale\n", "timescale fast\n", "timescale -1\n", "timescale 1 2\n"})
        EXPECT_EQ(ParseScript(bad, fields).error.rfind("line 1: timescale wants VALUE", 0), 0u) << bad;
}

}  // namespace
}  // namespace sb
