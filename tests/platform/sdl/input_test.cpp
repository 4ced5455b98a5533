// Window events as SDL delivers them, pushed into the queue and read back through
// PollEvents: the primary pointer, touch de-duplication, key swipes, pause and quit.
#include <SDL.h>

#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

struct InputFixture : ::testing::Test {
    void SetUp() override {
        backend = OpenBackend();
        ASSERT_NE(backend, nullptr);
        // Let the window's own start-up events (focus, exposure) drain.
        for (int i = 0; i < 3; ++i) Poll();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Poll();
    }
    PointerFrame Poll() {
        signals = {};
        backend->PollEvents(pointer, signals);
        return pointer;
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        Push(e);
    }
    static void Window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = Uint8(what);
        Push(e);
    }

    std::unique_ptr<DesktopBackend> backend;
    PointerFrame pointer;
    AppSignals signals;
};

TEST_F(InputFixture, MouseStrokeInDrawablePixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    PointerFrame down = Poll();
    EXPECT_TRUE(down.pressed);
    EXPECT_TRUE(down.held);
    EXPECT_FALSE(down.released);
    EXPECT_EQ(down.position, (Vec2{100, 760}));

    PointerFrame still = Poll();
    EXPECT_FALSE(still.pressed) << "pressed lasts one frame";
    EXPECT_TRUE(still.held);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 150;
    move.motion.y = 100;
    Push(move);
    EXPECT_EQ(Poll().position, (Vec2{150, 860}));

    Mouse(SDL_MOUSEBUTTONUP, 160, 90);
    PointerFrame up = Poll();
    EXPECT_TRUE(up.released);
    EXPECT_FALSE(up.held);
    EXPECT_EQ(up.position, (Vec2{160, 870}));
}

TEST_F(InputFixture, TapWithinOneFrameIsPressedAndReleased) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    PointerFrame f = Poll();
    EXPECT_TRUE(f.pressed);
    EXPECT_TRUE(f.released);
    EXPECT_FALSE(f.held);
}

TEST_F(InputFixture, TouchCountsOnceAndOnlyTheFirstFingerSteers) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    PointerFrame down = Poll();
    EXPECT_TRUE(down.pressed);
    EXPECT_EQ(down.position, (Vec2{270, 720}));

    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    PointerFrame second = Poll();
    EXPECT_FALSE(second.pressed);
    EXPECT_EQ(second.position, (Vec2{270, 720}));

    Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    EXPECT_FALSE(Poll().released) << "lifting the second finger ends nothing";

    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID);
    PointerFrame up = Poll();
    EXPECT_TRUE(up.released);
    EXPECT_FALSE(up.held);
    EXPECT_EQ(up.position, (Vec2{270, 480}));
    EXPECT_FALSE(Poll().released) << "the synthesised mouse release must not count again";
}

struct SwipeCase {
    SDL_Keycode key;
    Vec2 direction;
};

class KeySwipeTest : public InputFixture, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(KeySwipeTest, ArrowKeyPlaysTheSharedStroke) {
    Key(GetParam().key);
    std::vector<PointerFrame> frames;
    for (int i = 0; i < 6; ++i) frames.push_back(Poll());
    // The window is 540x960; the stroke starts at 0.45 of the height, like a scripted swipe.
    const Vec2 centre{270, 432};
    EXPECT_TRUE(frames[0].pressed);
    EXPECT_EQ(frames[0].position, centre);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(frames[size_t(i)].held);
        EXPECT_FALSE(frames[size_t(i)].pressed || frames[size_t(i)].released);
        EXPECT_GT((frames[size_t(i)].position - centre).Length(), (frames[size_t(i) - 1].position - centre).Length());
    }
    EXPECT_TRUE(frames[4].released);
    EXPECT_FALSE(frames[4].held);
    Vec2 travel = frames[4].position - centre;
    Vec2 expected = GetParam().direction * (GetParam().direction.y != 0 ? 960 * 0.4f : 540 * 0.25f);
    EXPECT_NEAR(travel.x, expected.x, 0.5f);
    EXPECT_NEAR(travel.y, expected.y, 0.5f);
    EXPECT_FALSE(frames[5].pressed || frames[5].held || frames[5].released);
    // Marked from press to release, so the widgets leave the whole stroke alone.
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(frames[size_t(i)].keyStroke) << "frame " << i;
    EXPECT_FALSE(frames[5].keyStroke) << "the pointer is the mouse's again";
}

TEST_F(InputFixture, AMouseStrokeIsNoKeyStroke) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 500);
    EXPECT_FALSE(Poll().keyStroke);
    Mouse(SDL_MOUSEBUTTONUP, 100, 500);
    EXPECT_FALSE(Poll().keyStroke);
}

INSTANTIATE_TEST_SUITE_P(Arrows, KeySwipeTest,
                         ::testing::Values(SwipeCase{SDLK_UP, {0, 1}}, SwipeCase{SDLK_DOWN, {0, -1}},
                                           SwipeCase{SDLK_LEFT, {-1, 0}}, SwipeCase{SDLK_RIGHT, {1, 0}}));

INSTANTIATE_TEST_SUITE_P(Wasd, KeySwipeTest,
                         ::testing::Values(SwipeCase{SDLK_w, {0, 1}}, SwipeCase{SDLK_s, {0, -1}},
                                           SwipeCase{SDLK_a, {-1, 0}}, SwipeCase{SDLK_d, {1, 0}}));

TEST_F(InputFixture, QuickArrowPressesQueueOneStrokeEach) {
    Key(SDLK_LEFT);
    Key(SDLK_UP);
    int presses = 0, releases = 0;
    float firstX = 0, secondY = 0;
    for (int i = 0; i < 12; ++i) {
        PointerFrame f = Poll();
        presses += f.pressed;
        if (f.released) {
            ++releases;
            if (releases == 1) firstX = f.position.x - 270;
            else secondY = f.position.y - 432;
        }
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_LT(firstX, -100);
    EXPECT_GT(secondY, 100);
}

struct PauseCase {
    const char* name;
    std::vector<SDL_WindowEventID> events;
    bool changed;
    bool paused;
};

class PauseSignalTest : public InputFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseSignalTest, FocusAndMinimiseDrivePause) {
    for (SDL_WindowEventID e : GetParam().events) Window(e);
    Poll();
    EXPECT_EQ(signals.pauseChanged, GetParam().changed);
    EXPECT_EQ(signals.paused, GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(
    Events, PauseSignalTest,
    ::testing::Values(PauseCase{"FocusLost", {SDL_WINDOWEVENT_FOCUS_LOST}, true, true},
                      PauseCase{"Minimised", {SDL_WINDOWEVENT_MINIMIZED}, true, true},
                      PauseCase{"FocusBackAlready", {SDL_WINDOWEVENT_FOCUS_GAINED}, false, false},
                      PauseCase{"LostThenBack", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false, false},
                      PauseCase{"MinimisedAndFocusBack",
                                {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFixture, ComingBackUnpausesAndLosingFocusReleasesAHeldPointer) {
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    Poll();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    PointerFrame lost = Poll();
    EXPECT_TRUE(signals.pauseChanged && signals.paused);
    EXPECT_TRUE(lost.released) << "a stroke must not stay held across a pause";
    EXPECT_FALSE(lost.held);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Poll();
    EXPECT_TRUE(signals.pauseChanged);
    EXPECT_FALSE(signals.paused);
}

TEST_F(InputFixture, CloseAndQuitEndTheApp) {
    Window(SDL_WINDOWEVENT_CLOSE);
    Poll();
    EXPECT_TRUE(signals.quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Poll();
    EXPECT_TRUE(signals.quit);
    Poll();
    EXPECT_FALSE(signals.quit);
}

TEST_F(InputFixture, EscapeIsBackForOneFrame) {
    Key(SDLK_ESCAPE);
    Poll();
    EXPECT_TRUE(backend->BackPressed());
    Poll();
    EXPECT_FALSE(backend->BackPressed());
}

struct ButtonKeyCase {
    SDL_Keycode key;
    Uint16 mod;
    bool main, back;
};

class ButtonKeys : public InputFixture, public ::testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(ButtonKeys, ReachTheGameAsMainButtonOrBackForOneFrame) {
    Key(GetParam().key, GetParam().mod);
    PointerFrame f = Poll();
    EXPECT_EQ(f.buttons.main, GetParam().main);
    EXPECT_EQ(f.buttons.back, GetParam().back);
    EXPECT_FALSE(f.pressed) << "no pointer press of their own";
    f = Poll();
    EXPECT_FALSE(f.buttons.main);
    EXPECT_FALSE(f.buttons.back);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys,
                         ::testing::Values(ButtonKeyCase{SDLK_RETURN, KMOD_NONE, true, false},
                                           ButtonKeyCase{SDLK_KP_ENTER, KMOD_NONE, true, false},
                                           ButtonKeyCase{SDLK_SPACE, KMOD_NONE, true, false},
                                           ButtonKeyCase{SDLK_ESCAPE, KMOD_NONE, false, true},
                                           ButtonKeyCase{SDLK_AC_BACK, KMOD_NONE, false, true},
                                           // Alt+Enter toggles fullscreen instead.
                                           ButtonKeyCase{SDLK_RETURN, KMOD_LALT, false, false}));

TEST_F(InputFixture, ResizeIsSignalled) {
    Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    Poll();
    EXPECT_TRUE(signals.resized);
}

}  // namespace
}  // namespace sb::test
