// The port contract: what a backend's frame hands the engine and gets back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_port.h"
#include "platform/port.h"
#include "platform/ui.h"

namespace sb {
namespace {

// A port whose every frame is scripted, and which keeps what it was shown.
class ScriptedPort final : public Port {
public:
    // What the coming Poll will report; a test changes it between frames.
    PortInput next;
    std::vector<PortInput> polled;  // as the port found `in` before filling it
    std::vector<size_t> presentedUi;
    // The copy is taken before anything is written, so `polled` shows what RunPortFrame passed in.
    // The pointer is replaced only when the script has one of its three flags set; otherwise the
    // carried-over one is left as it came.
    void Poll(PortInput& in) override {
        polled.push_back(in);
        in.screen = next.screen;
        in.signals = next.signals;
        in.seconds = next.seconds;
        if (next.pointer.pressed || next.pointer.held || next.pointer.released) in.pointer = next.pointer;
    }
    // Keeps only the count of UI items, so the vector's size tells how many frames were presented.
    void Present(const RenderFrame& frame, const MeshLibrary&, const SpriteLibrary&) override {
        presentedUi.push_back(frame.ui.size());
    }
    AudioOutput* audio() override { return nullptr; }
    std::string saveFolder() const override { return {}; }
};

class PauseListener : public Behaviour {
public:
    std::vector<bool> told;
    void OnApplicationPause(bool paused) override { told.push_back(paused); }
};

// Quits from inside a running frame, unlike the quit signal, which the port raises before one.
class Quitter : public Behaviour {
public:
    void Update() override { engine().Quit(); }
};

TEST(Port, AFrameCarriesPointerScreenAndClockInAndTheFrameOut) {
    Engine engine;
    GameObject& canvas = engine.scene().CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    engine.scene().CreateObject("panel", &canvas.transform()).AddComponent<Panel>();
    ScriptedPort port;
    port.next.screen = {720, 1280};
    port.next.seconds = 0.05f;
    port.next.pointer.pressed = port.next.pointer.held = true;
    port.next.pointer.position = {100, 200};
    RenderFrame frame;

    ASSERT_TRUE(RunPortFrame(engine, port, frame));
    EXPECT_EQ(engine.screen().width, 720);
    EXPECT_EQ(engine.screen().height, 1280);
    EXPECT_TRUE(engine.pointer().pressed);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 0.05f);
    ASSERT_EQ(port.presentedUi.size(), 1u);
    EXPECT_GT(port.presentedUi[0], 0u);  // the panel is drawn

    // The next poll starts from the last pointer position and screen, so a still pointer stays put.
    port.next.pointer = {};
    ASSERT_TRUE(RunPortFrame(engine, port, frame));
    EXPECT_EQ(port.polled[1].pointer.position, (Vec2{100, 200}));
    EXPECT_EQ(port.polled[1].screen.width, 720);
    EXPECT_EQ(engine.pointer().position, (Vec2{100, 200}));
    // This Poll left the pointer alone, so the press has to be dropped outside the port: an edge
    // lasts one frame while the position carries on.
    EXPECT_FALSE(engine.pointer().pressed);
}

TEST(Port, PauseSignalsReachComponentsAndQuitStopsBeforeTheFrame) {
    Engine engine;
    auto& listener = engine.scene().CreateObject("listener").AddComponent<PauseListener>();
    ScriptedPort port;
    port.next.seconds = 1.0f / 60.0f;
    RenderFrame frame;
    ASSERT_TRUE(RunPortFrame(engine, port, frame));
    // `pauseChanged` marks the news and `paused` its value. The first frame had no news, and the
    // third keeps `pauseChanged` set with `paused` false, so the listener is told exactly true,
    // then false.
    port.next.signals.pauseChanged = port.next.signals.paused = true;
    ASSERT_TRUE(RunPortFrame(engine, port, frame));
    port.next.signals.paused = false;
    ASSERT_TRUE(RunPortFrame(engine, port, frame));
    EXPECT_EQ(listener.told, (std::vector<bool>{true, false}));

    port.next.signals = {};
    port.next.signals.quit = true;
    // Taken before the quit frame: the count must not move, and the presents must stay at the
    // three from the earlier calls.
    const uint64_t frames = engine.time().frameCount;
    EXPECT_FALSE(RunPortFrame(engine, port, frame));
    EXPECT_EQ(engine.time().frameCount, frames);
    EXPECT_EQ(port.presentedUi.size(), 3u);
}

TEST(Port, TheGamesQuitEndsTheLoopWithoutPresenting) {
    Engine engine;
    engine.scene().CreateObject("quitter").AddComponent<Quitter>();
    ScriptedPort port;
    port.next.seconds = 1.0f / 60.0f;
    RenderFrame frame;
    EXPECT_FALSE(RunPortFrame(engine, port, frame));
    // The update ran, so this frame is counted, but the quit it asked for stops the present. A
    // quit signal leaves the count alone.
    EXPECT_EQ(engine.time().frameCount, 1u);
    EXPECT_TRUE(port.presentedUi.empty());
}

TEST(HeadlessPort, PlaysFedFramesInOrderThenHoldsStill) {
    Engine engine;
    HeadlessPort port({300, 600});
    PointerFrame down;
    down.pressed = down.held = true;
    down.position = {10, 20};
    PointerFrame moved;
    moved.held = true;
    moved.position = {30, 40};
    // Each Feed queues one frame's pointer together with its length in seconds; the loop below
    // runs three frames on the two fed.
    port.Feed(down, 0.02f);
    port.Feed(moved, 0.03f);
    RenderFrame frame;

    // Copied after each frame because the engine's pointer and time are read for the current frame
    // only.
    struct Seen { bool pressed, held; Vec2 position; float seconds; };
    std::vector<Seen> seen;
    for (int i = 0; i < 3; ++i) {
        RunPortFrame(engine, port, frame);
        seen.push_back({engine.pointer().pressed, engine.pointer().held, engine.pointer().position,
                        engine.time().unscaledDeltaTime});
    }
    const Seen want[] = {{true, true, {10, 20}, 0.02f},
                         {false, true, {30, 40}, 0.03f},
                         // Nothing fed: a nominal frame, the finger still down where it was, no new edge.
                         {false, true, {30, 40}, HeadlessPort::kFrameSeconds}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].pressed, want[i].pressed) << i;
        EXPECT_EQ(seen[i].held, want[i].held) << i;
        EXPECT_EQ(seen[i].position, want[i].position) << i;
        EXPECT_FLOAT_EQ(seen[i].seconds, want[i].seconds) << i;
    }
    EXPECT_EQ(engine.screen().width, 300);
    EXPECT_EQ(engine.screen().height, 600);
    // The unfed third frame is presented too, though the queue was already used up by the second.
    EXPECT_EQ(port.framesPresented(), 3u);
    EXPECT_EQ(port.queued(), 0u);
}

}  // namespace
}  // namespace sb
