// Widgets: placement, hit testing, taps, drawing, strips and the automation lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/detail/ui_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace sb {
namespace {

// Drives a real Engine with hand-written pointer and screen states and checks how the widgets
// under its canvas respond. Pointer fills in one frame of input and runs that frame, so clicks,
// drags and coasting all happen inside Engine::Frame. Tests of layout, hit testing and draw
// commands ask the widgets or the UI system directly, without running a frame. Positions count up
// from the bottom-left corner, and tests that set no screen size rely on a starting screen with
// one screen pixel per canvas pixel. The derived fixtures add overlapping buttons that record
// their clicks, and a strip with a row wider than itself.
constexpr float kFrame = 1.0f / 60.0f;

// The engine has to stay the first member: the references after it are initialised from its scene
// and point to objects in that scene.
struct UiFixture : ::testing::Test {
    Engine engine;
    GameObject& canvasObject = engine.scene().CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();

    // A widget placed by its bottom-left corner in its parent, in canvas pixels.
    template <class T>
    T& Add(const std::string& name, UiRect r, GameObject* parent = nullptr) {
        // Without a parent the widget goes directly under the canvas object. Siblings draw in the
        // order they are added, which the overlap tests depend on.
        GameObject& go = engine.scene().CreateObject(name, &(parent ? *parent : canvasObject).transform());
        T& w = go.AddComponent<T>();
        // Equal anchors give no stretch, so size is the widget's full size, and the zero pivot
        // makes anchoredPosition its bottom-left corner.
        w.anchorMin = w.anchorMax = {0, 0};
        w.pivot = {0, 0};
        w.anchoredPosition = {r.x, r.y};
        w.size = {r.w, r.h};
        return w;
    }
    // Pressed and released mark the frame in which the pointer changes, held the state it is left
    // in. All three are written on each call, so nothing carries over from the frame before.
    void Pointer(bool pressed, bool released, bool held, Vec2 pos) {
        PointerFrame& p = engine.pointer();
        p.pressed = pressed;
        p.released = released;
        p.held = held;
        p.position = pos;
        engine.Frame(kFrame);
    }
    // Takes two frames, the press in the first and the release in the second, both at the same
    // point.
    void Tap(Vec2 pos) {
        Pointer(true, false, true, pos);
        Pointer(false, true, false, pos);
    }
    // Runs no frame: scale and rectangles are worked out from the current size when they are asked
    // for.
    void SetScreen(int w, int h) {
        engine.screen().width = w;
        engine.screen().height = h;
    }
};

void ExpectRect(const UiRect& got, const UiRect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3) << what;
}

// MatchHeight divides the screen height by 960: 2400 / 960 = 2.5, which leaves 1080 / 2.5 = 432
// canvas pixels of width. FitInside takes the smaller of 1080 / 540 = 2 and 2400 / 960 = 2.5, so
// the canvas keeps its full 540 width and grows to 1200 high.
TEST_F(UiFixture, UiCanvasScalesToMatchTheScreenHeight) {
    struct Case { int w, h; CanvasScaling scaling; float scale; Vec2 size; };
    const Case cases[] = {
        {540, 960, CanvasScaling::MatchHeight, 1, {540, 960}},
        {1440, 1920, CanvasScaling::MatchHeight, 2, {720, 960}},
        {1080, 2400, CanvasScaling::MatchHeight, 2.5f, {432, 960}},
        {1080, 2400, CanvasScaling::FitInside, 2, {540, 1200}},
    };
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        canvas.scaling = c.scaling;
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << what;
        EXPECT_NEAR(canvas.size().x, c.size.x, 1e-3) << what;
        EXPECT_NEAR(canvas.size().y, c.size.y, 1e-3) << what;
        // The canvas pivot is its centre in canvas pixels, so it moves with the scaled size: 216
        // for a width of 432.
        EXPECT_NEAR(canvas.pivot().x, c.size.x / 2, 1e-3) << what;
    }
}

// A phone's notch and rounded corners: a layer kept in the safe area moves its corner
// widgets in by the insets (screen pixels, so half as many canvas pixels at scale 2); a
// layer that is not kept there still fills the screen.
TEST_F(UiFixture, SafeAreaLayerKeepsItsCornersClearOfTheInsets) {
    SetScreen(1080, 1920);  // canvas 540x960 at two screen pixels each
    engine.safeArea() = {30, 10, 120, 68};
    struct Case {
        const char* what;
        bool within;
        UiRect corner;  // the 80x40 widget at the layer's top right, on the screen
        UiRect layer;
    };
    const Case cases[] = {
        {"kept in the safe area", true, {1080 - 10 - 160, 1920 - 120 - 80, 160, 80}, {30, 68, 1040, 1732}},
        {"the whole screen", false, {1080 - 160, 1920 - 80, 160, 80}, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& layerObject = engine.scene().CreateObject("layer", &canvasObject.transform());
        Panel& layer = layerObject.AddComponent<Panel>();
        layer.Stretch();
        layer.withinSafeArea = c.within;
        Panel& corner = Add<Panel>("corner", {0, 0, 80, 40}, &layerObject);
        corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
        ExpectRect(layer.ScreenRect(), c.layer, "layer");
        ExpectRect(corner.ScreenRect(), c.corner, "corner");
        layerObject.SetActive(false);
    }
}

TEST_F(UiFixture, UiScreenRectFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect small;  // 540×960: one screen pixel per canvas pixel
        UiRect large;  // 1440×1920: canvas 720×960, two screen pixels each
    };
    // The size is added to the span between the anchors, and the pivot then decides which point of
    // the rectangle sits at the anchored position. For the top bar at 540x960 the width is 540 -
    // 20 = 520, so x = 270 - 260 = 10, and the top edge at 960 gives y = 960 - 100 = 860. At
    // 1440x1920 the canvas is 720 wide, so the width is 700, and doubling gives 20, 1720, 1400,
    // 200.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}, {620, 910, 200, 100}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}, {20, 40, 200, 100}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {450, 910, 80, 40}, {1260, 1820, 160, 80}},
        {"fill", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}, {0, 0, 1440, 1920}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {-20, 100}, {10, 860, 520, 100}, {20, 1720, 1400, 200}},
        {"corner pivot", {.5f, .5f}, {.5f, .5f}, {0, 1}, {5, -5}, {40, 30}, {275, 445, 40, 30}, {730, 890, 80, 60}},
    };
    for (const Case& c : cases) {
        GameObject& go = engine.scene().CreateObject(c.what, &canvasObject.transform());
        Panel& p = go.AddComponent<Panel>();
        p.anchorMin = c.anchorMin;
        p.anchorMax = c.anchorMax;
        p.pivot = c.pivot;
        p.anchoredPosition = c.position;
        p.size = c.size;
        // The same panel is measured at both sizes, so a rectangle kept from the first screen
        // would fail the second check.
        SetScreen(540, 960);
        ExpectRect(p.ScreenRect(), c.small, std::string(c.what) + " at 540x960");
        SetScreen(1440, 1920);
        ExpectRect(p.ScreenRect(), c.large, std::string(c.what) + " at 1440x1920");
    }
}

TEST_F(UiFixture, UiNestedWidgetsPlaceInTheirParentsRectThroughPlainObjects) {
    Panel& box = Add<Panel>("box", {10, 20, 100, 50});
    GameObject& group = engine.scene().CreateObject("group", &box.transform());  // no widget of its own
    GameObject& inner = engine.scene().CreateObject("inner", &group.transform());
    Text& label = inner.AddComponent<Text>();
    label.Stretch();
    // After Stretch the size is relative to the parent: -10 makes the 100x50 box 90x40, and
    // centring puts 5 on each side, so x = 10 + 5 and y = 20 + 5.
    label.size = {-10, -10};
    ExpectRect(label.CanvasRect(), {15, 25, 90, 40}, "canvas pixels");
    SetScreen(1080, 1920);
    ExpectRect(label.ScreenRect(), {30, 50, 180, 80}, "screen pixels");
    // The search for the canvas has to climb past the group, which has no widget, and past the
    // box.
    EXPECT_EQ(label.canvas(), &canvas);
}

// A fixed layout of overlapping buttons, each of which appends its object's name to clicks. It
// covers the ways a button can be out of reach: inactive object, disabled component, not
// interactable, covered by another button, on a lower canvas, or under a blocking panel.
struct UiHitFixture : UiFixture {
    GameObject& lowerObject = engine.scene().CreateObject("Lower");
    std::vector<std::string> clicks;

    UiHitFixture() {
        // This canvas comes later in the hierarchy but draws below by its sortOrder.
        lowerObject.AddComponent<Canvas>().sortOrder = -1;
        // Back spans 0 to 200 and Front 100 to 300 on both axes, so they share the square from 100
        // to 200. Front wins there because it is added later.
        Clicks(Add<Button>("Back", {0, 0, 200, 200}));
        Clicks(Add<Button>("Front", {100, 100, 200, 200}));
        // Hidden and Off have nothing beneath them, so a point on either must find no button at
        // all.
        Clicks(Add<Button>("Hidden", {400, 0, 100, 100})).gameObject().SetActive(false);
        Clicks(Add<Button>("Off", {400, 200, 100, 100})).SetEnabled(false);
        Clicks(Add<Button>("Beneath", {400, 400, 100, 100}));
        // Locked lies exactly over Beneath, which shows that a button that is not interactable
        // lets the press through to the one below.
        Clicks(Add<Button>("Locked", {400, 400, 100, 100})).interactable = false;
        Clicks(Add<Button>("Top", {0, 600, 100, 100}));
        // Added after Top in the same place, so without the canvas sortOrder it would be the one
        // found.
        Clicks(Add<Button>("Under", {0, 600, 100, 100}, &lowerObject));
        Clicks(Add<Button>("Shaded", {0, 800, 100, 100}));
        // Covers Shaded completely. With blocksPointer set the search ends here with no button,
        // unlike at Decor.
        Add<Panel>("Shade", {0, 780, 540, 180}).blocksPointer = true;
        Add<Panel>("Decor", {100, 100, 50, 50});  // a plain panel on top lets presses through
    }
    Button& Clicks(Button& b) {
        // The listener keeps references to this fixture and to the button, and it is held by that
        // same button.
        b.AddListener([this, &b] { clicks.push_back(b.gameObject().name); });
        return b;
    }
};

TEST_F(UiHitFixture, UiHitTestFindsTheTopmostInteractableButton) {
    struct Case { Vec2 point; const char* want; };
    // The point 120, 120 lies in Back, Front and Decor: the plain panel is passed over and Front
    // is found. At 450, 450 Locked is skipped and Beneath found, at 50, 850 the shade stops the
    // search, and 520, 700 is empty space.
    const Case cases[] = {
        {{50, 50}, "Back"},    {{120, 120}, "Front"}, {{250, 250}, "Front"}, {{450, 50}, ""},
        {{450, 250}, ""},      {{450, 450}, "Beneath"}, {{50, 650}, "Top"},  {{50, 850}, ""},
        {{520, 700}, ""},
    };
    for (const Case& c : cases) {
        // ButtonAt gives null where nothing can be pressed, which becomes the empty name in the
        // table.
        Button* b = engine.ui().ButtonAt(c.point);
        EXPECT_EQ(b ? b->gameObject().name : std::string(), c.want) << c.point.x << "," << c.point.y;
    }
}

TEST_F(UiHitFixture, UiTapClicksOnlyWhenReleasedOverTheSameButton) {
    Tap({150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));

    clicks.clear();
    Pointer(true, false, true, {150, 150});
    Pointer(false, false, true, {500, 50});
    Pointer(false, true, false, {500, 50});
    EXPECT_TRUE(clicks.empty()) << "released off the button";

    // Presses Back and releases over Front. Neither may click, since the press belongs to Back and
    // the release happens elsewhere.
    Pointer(true, false, true, {50, 50});
    Pointer(false, true, false, {250, 250});
    EXPECT_TRUE(clicks.empty()) << "pressed on one, released on another";

    // Both flags arrive in one frame, so the press has to be handled before the release or the
    // click would be lost.
    Pointer(true, true, false, {50, 650});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Top"})) << "press and release in one frame";

    clicks.clear();
    // The first tap goes through Locked to Beneath, the second hits the disabled Off, and the
    // third is stopped by the shade, so one name is expected.
    Tap({450, 450});
    Tap({450, 250});
    Tap({50, 850});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Beneath"}));
}

TEST_F(UiHitFixture, UiHeldButtonLooksPressedOnlyWhileThePointerIsOverIt) {
    Button& front = *engine.ui().ButtonAt({150, 150});
    Pointer(true, false, true, {150, 150});
    EXPECT_TRUE(front.isPressed());
    EXPECT_EQ(front.CurrentTint(), front.pressedTint);
    // Leaving the button drops its pressed look but not its claim on the press, so moving back
    // over it while still held shows it pressed again.
    Pointer(false, false, true, {500, 900});
    EXPECT_FALSE(front.isPressed());
    Pointer(false, false, true, {160, 160});
    EXPECT_TRUE(front.isPressed());
    Pointer(false, true, false, {160, 160});
    EXPECT_FALSE(front.isPressed());
    EXPECT_EQ(front.CurrentTint(), front.normalTint);
}

// Counts the frames in which a behaviour sees a press. If the UI cleared the flag before
// behaviours ran, the count would stay at zero.
class PointerReader : public Behaviour {
public:
    int presses = 0;
    void Update() override {
        if (engine().pointer().pressed) ++presses;
    }
};

TEST_F(UiHitFixture, UiLeavesThePointerForTheGame) {
    PointerReader& reader = engine.scene().CreateObject("reader").AddComponent<PointerReader>();
    Tap({150, 150});
    EXPECT_EQ(clicks.size(), 1u);
    // A tap is two frames with pressed set in the first, so exactly one press is seen.
    EXPECT_EQ(reader.presses, 1);
}

TEST_F(UiFixture, UiButtonOperationsAreGuardedAndToldTheObject) {
    std::vector<std::string> lines;
    LogSink previous = SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Button& b = Add<Button>("Boy", {0, 0, 100, 100});
    int after = 0;
    GameObject* told = nullptr;
    // A listener that throws must not stop the rest: the second listener and onClickObject still
    // run, and the exception becomes one log line that names the button's object.
    b.AddListener([] { throw MissingReference("the picture went away"); });
    b.AddListener([&] { ++after; });
    b.onClickObject = [&](GameObject& go) { told = &go; };
    Tap({50, 50});
    // Put back before the assertions, because the sink writes to the local lines and a failed
    // ASSERT leaves the function at once.
    SetLogSink(std::move(previous));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(told, &b.gameObject());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Boy"), std::string::npos);
}

// Press takes an object and no position, so the four buttons can share one rectangle. The shared
// counter shows that a refused press runs no listener.
TEST_F(UiFixture, UiPressForAutomationNeedsAShownInteractableButton) {
    int calls = 0;
    auto make = [&](const std::string& name) -> Button& {
        Button& b = Add<Button>(name, {0, 0, 10, 10});
        b.AddListener([&] { ++calls; });
        return b;
    };
    Button& play = make("Play");
    make("Hidden").gameObject().SetActive(false);
    make("Locked").interactable = false;
    make("Off").SetEnabled(false);
    GameObject& plain = engine.scene().CreateObject("Plain", &canvasObject.transform());

    EXPECT_TRUE(engine.ui().Press(play.gameObject()));
    EXPECT_EQ(calls, 1);
    for (const char* name : {"Hidden", "Locked", "Off"}) {
        // FindButton also returns buttons that cannot be pressed. The refusal comes from Press, so
        // a caller has to look at its result.
        GameObject* go = engine.ui().FindButton(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_FALSE(engine.ui().Press(*go)) << name;
    }
    // An object without a Button is refused too, and FindButton does not find it by name.
    EXPECT_FALSE(engine.ui().Press(plain));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.ui().FindButton("Plain"), nullptr);
    EXPECT_EQ(engine.ui().FindButton("Nothing"), nullptr);
}

// The hidden button is created first, so returning the second shows that visibility counts before
// order. With both hidden, the earlier one is still returned and not null.
TEST_F(UiFixture, UiFindButtonPrefersTheShownOne) {
    Button& hidden = Add<Button>("Retry", {0, 0, 10, 10});
    hidden.gameObject().SetActive(false);
    Button& shown = Add<Button>("Retry", {0, 0, 10, 10});
    EXPECT_EQ(engine.ui().FindButton("Retry"), &shown.gameObject());
    shown.gameObject().SetActive(false);
    EXPECT_EQ(engine.ui().FindButton("Retry"), &hidden.gameObject());
}

TEST_F(UiFixture, LargeTextStaysBoldWhenASmallScreenShrinksIt) {
    SetScreen(360, 640);  // two thirds of the reference: a 40-pixel title is drawn at 26.7
    Text& title = Add<Text>("Play", {0, 0, 200, 60});
    title.text = "PLAY";
    title.fontSize = 40;
    Text& body = Add<Text>("Tip", {0, 100, 200, 60});
    body.text = "tip";
    body.fontSize = 24;
    Text& label = Add<Text>("Label", {0, 200, 200, 60});
    label.text = "OK";
    label.fontSize = 20;
    label.bold = true;
    std::vector<UiCommand> cmds;
    engine.ui().BuildCommands(cmds);
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_LT(cmds[0].fontSize, 30);
    EXPECT_TRUE(cmds[0].bold) << "bold by its canvas size";
    EXPECT_FALSE(cmds[1].bold);
    EXPECT_TRUE(cmds[2].bold) << "asked for";
}

TEST_F(UiFixture, UiBuildCommandsDrawsEachKindInOrder) {
    SetScreen(1080, 1920);  // scale 2
    // A canvas made later but sorted below draws first.
    GameObject& backObject = engine.scene().CreateObject("Back");
    backObject.AddComponent<Canvas>().sortOrder = -1;
    Add<Panel>("Sky", {0, 0, 10, 10}, &backObject).color = Color{0, 0, 1, 1};

    Panel& card = Add<Panel>("Card", {10, 10, 200, 100});
    card.cornerRadius = 8;
    Text& title = Add<Text>("Title", {0, 0, 200, 100}, &card.gameObject());
    title.text = "Best 120";
    title.fontSize = 30;
    title.align = TextAlign::Left;
    Image& timer = Add<Image>("Timer", {0, 0, 50, 50});
    timer.fill = FillMethod::Radial;
    timer.fillAmount = 0.3f;
    timer.sprite = 4;
    Image& off = Add<Image>("Off", {0, 0, 50, 50});
    // Disabling the component removes this image's own command and leaves its child drawn. Gone
    // below has its whole object inactive and yields no command.
    off.SetEnabled(false);
    Add<Text>("UnderOff", {0, 0, 10, 10}, &off.gameObject()).text = "still drawn";
    Button& buy = Add<Button>("Buy", {0, 200, 100, 40});
    buy.interactable = false;
    Add<Text>("Price", {0, 0, 100, 40}, &buy.gameObject()).text = "500";
    Slider& bar = Add<Slider>("Bar", {0, 300, 200, 20});
    bar.value = 5;
    bar.maxValue = 20;
    Add<Text>("Gone", {0, 0, 10, 10}).gameObject().SetActive(false);

    std::vector<UiCommand> cmds;
    engine.ui().BuildCommands(cmds);
    using K = UiCommand::Kind;
    std::vector<K> kinds;
    for (const UiCommand& c : cmds) kinds.push_back(c.kind);
    // In order: Sky, Card, Title, Timer, UnderOff, the Buy button, Price, then the slider's track
    // and fill. Buttons and sliders draw as panels, and a parent comes before its children.
    EXPECT_EQ(kinds, (std::vector<K>{K::Panel, K::Panel, K::Text, K::Image, K::Text, K::Panel, K::Text, K::Panel,
                                     K::Panel}));
    // Stops here on a wrong count, because the checks below index up to cmds[8].
    ASSERT_EQ(cmds.size(), 9u);
    EXPECT_EQ(cmds[0].color, (Color{0, 0, 1, 1}));
    ExpectRect(cmds[1].rect, {20, 20, 400, 200}, "card");
    // Lengths are scaled along with the rectangles: radius 8 becomes 16 and font size 30 becomes
    // 60 at scale 2.
    EXPECT_FLOAT_EQ(cmds[1].cornerRadius, 16);
    EXPECT_EQ(cmds[2].text, "Best 120");
    EXPECT_FLOAT_EQ(cmds[2].fontSize, 60);
    EXPECT_EQ(cmds[2].align, TextAlign::Left);
    EXPECT_EQ(cmds[3].fill, FillMethod::Radial);
    EXPECT_FLOAT_EQ(cmds[3].fillAmount, 0.3f);
    EXPECT_EQ(cmds[3].sprite, 4);
    EXPECT_EQ(cmds[4].text, "still drawn");
    EXPECT_EQ(cmds[5].color, buy.disabledTint);
    EXPECT_EQ(cmds[6].text, "500");
    ExpectRect(cmds[7].rect, {0, 600, 400, 40}, "slider track");
    // The value is 5 of 20, a quarter, so the fill is 100 of the track's 400 screen pixels.
    ExpectRect(cmds[8].rect, {0, 600, 100, 40}, "slider fill");
    EXPECT_EQ(cmds[8].color, bar.fillColor);

    // Lists Panel widgets and not panel commands, so the button and the slider are missing
    // although they draw as panels.
    EXPECT_EQ(engine.ui().ActivePanels(), (std::vector<std::string>{"Sky", "Card"}));
    auto texts = engine.ui().TextsByObjectName();
    using P = std::pair<std::string, std::string>;
    // Gone is listed although it is inactive and draws nothing, so this list cannot be used to
    // tell what is on screen.
    EXPECT_EQ(texts, (std::vector<P>{{"Title", "Best 120"}, {"UnderOff", "still drawn"}, {"Price", "500"}, {"Gone", ""}}));
}

TEST_F(UiFixture, UiInteractableSliderFollowsThePointer) {
    Slider& s = Add<Slider>("Volume", {100, 100, 200, 20});
    s.maxValue = 10;
    s.interactable = true;
    float told = -1;
    s.onValueChanged = [&](float v) { told = v; };
    // The slider runs from 100 to 300, so 150 is a quarter of the way: 50 / 200 * 10 = 2.5.
    Pointer(true, false, true, {150, 110});
    EXPECT_FLOAT_EQ(s.value, 2.5f);
    // The pointer is now 100 pixels past the right end. A held slider keeps following it, and the
    // value stops at maxValue.
    Pointer(false, false, true, {400, 110});
    EXPECT_FLOAT_EQ(s.value, 10);
    EXPECT_FLOAT_EQ(told, 10);
    Pointer(false, true, false, {400, 110});

    s.interactable = false;
    // Would set the value to 1 if the slider still took input.
    Tap({120, 110});
    EXPECT_FLOAT_EQ(s.value, 10);
}

// The row is 1140 wide in a strip of 540, so 1140 - 540 = 600 pixels can be scrolled, which is
// where the -600 limit comes from. The button sits on the row and moves with it, so one press can
// turn into either a tap or a drag.
struct UiStripFixture : UiFixture {
    ScrollStrip& strip = Add<ScrollStrip>("Characters", {0, 400, 540, 200});
    Panel& row = Add<Panel>("Row", {0, 0, 1140, 200}, &strip.gameObject());
    Button& pick = Add<Button>("Boy", {20, 20, 160, 160}, &row.gameObject());
    std::vector<std::string> picked;

    UiStripFixture() {
        strip.minX = -600;
        strip.maxX = 0;
        pick.onClickObject = [this](GameObject& go) { picked.push_back(go.name); };
    }
    void Drag(Vec2 from, Vec2 to, int steps) {
        Pointer(true, false, true, from);
        // The steps are equal, and the last one already reaches the end point, so the release
        // frame adds no movement.
        for (int i = 1; i <= steps; ++i) Pointer(false, false, true, from + (to - from) * (float(i) / float(steps)));
        Pointer(false, true, false, to);
    }
};

TEST_F(UiStripFixture, UiScrollStripDragMovesContentWithinLimits) {
    struct Case { float startX; float dragX; float want; };
    // In order: a plain drag, one far past the left limit, one past the right limit, one outward
    // from the left limit, and one back inward. The limits apply while dragging, not just after
    // release.
    const Case cases[] = {{0, -100, -100}, {0, -2000, -600}, {0, 300, 0}, {-600, -50, -600}, {-300, 120, -180}};
    for (const Case& c : cases) {
        row.anchoredPosition.x = c.startX;
        Pointer(true, false, true, {300, 500});
        Pointer(false, false, true, {300 + c.dragX / 2, 500});
        Pointer(false, false, true, {300 + c.dragX, 500});
        EXPECT_TRUE(strip.isDragging());
        EXPECT_NEAR(row.anchoredPosition.x, c.want, 1e-3) << "from " << c.startX << " by " << c.dragX;
        // Held still before letting go, so it does not coast.
        for (int i = 0; i < 20; ++i) Pointer(false, false, true, {300 + c.dragX, 500});
        Pointer(false, true, false, {300 + c.dragX, 500});
        EXPECT_NEAR(row.anchoredPosition.x, c.want, 0.5) << "from " << c.startX << " by " << c.dragX;
    }
    EXPECT_TRUE(picked.empty()) << "drags are not taps";
}

TEST_F(UiStripFixture, UiScrollStripTapStillReachesItsButtons) {
    Tap({100, 500});
    Pointer(true, false, true, {100, 500});
    // The move is 4 across and 3 up, a distance of 5. It still counts as a tap, and the row must
    // not have moved at all.
    Pointer(false, false, true, {104, 503});  // a wobble inside the threshold
    Pointer(false, true, false, {104, 503});
    EXPECT_EQ(picked, (std::vector<std::string>{"Boy", "Boy"}));
    EXPECT_EQ(row.anchoredPosition.x, 0.0f);
    // The row follows the pointer by 60 pixels, so the button then spans -40 to 120 and is still
    // under the release at 40. The drag alone has to cancel the click.
    Drag({100, 500}, {40, 500}, 3);
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(UiStripFixture, UiScrollStripCoastsAfterAFlingAndStopsAtTheLimit) {
    Drag({400, 500}, {370, 500}, 2);  // 15 pixels a frame
    float released = row.anchoredPosition.x;
    EXPECT_FLOAT_EQ(released, -30);
    // 15 pixels in a sixtieth of a second is 900 a second. The looser bound of 500 leaves room for
    // smoothing.
    EXPECT_LT(strip.velocity(), -500);
    Pointer(false, false, false, {300, 500});
    float next = row.anchoredPosition.x;
    EXPECT_LT(next, released) << "keeps moving after release";
    // Ten seconds of frames. The speed must reach exactly zero and not just become small, or the
    // row would keep creeping.
    for (int i = 0; i < 600; ++i) Pointer(false, false, false, {300, 500});
    EXPECT_EQ(strip.velocity(), 0.0f);
    float rest = row.anchoredPosition.x;
    EXPECT_GE(rest, -600.0f);
    EXPECT_LT(rest, next);
    Pointer(false, false, false, {300, 500});
    EXPECT_EQ(row.anchoredPosition.x, rest);

    // A fling toward the limit stops on it.
    Drag({500, 500}, {100, 500}, 2);
    for (int i = 0; i < 600; ++i) Pointer(false, false, false, {100, 500});
    EXPECT_FLOAT_EQ(row.anchoredPosition.x, -600);
}

TEST_F(UiStripFixture, UiScrollStripDragIsInCanvasPixels) {
    SetScreen(1080, 1920);  // two screen pixels per canvas pixel
    // Half of 600, 1000 is 300, 500 on the canvas, which is inside the strip. The 200 screen
    // pixels dragged from here move the row by 100.
    Pointer(true, false, true, {600, 1000});
    Pointer(false, false, true, {500, 1000});
    Pointer(false, false, true, {400, 1000});
    EXPECT_NEAR(row.anchoredPosition.x, -100, 1e-3);
    Pointer(false, true, false, {400, 1000});
}

}  // namespace
}  // namespace sb
