// A replay plays a live run back exactly, and what it plays matters: the recorded pointer
// input and the recorded frame times each change where the runner is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/recording.h"
#include "app/run.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/swipe_stroke.h"
#include "platform/transform.h"
#include "runner/Playermuving.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 150;
constexpr int kSwipeAt = 40;
constexpr size_t kMidRun = 100;  // not a multiple of three: the uneven frames do not add up here
constexpr ScreenSize kScreen{540, 960};

// Uneven frame times and a swipe right in the middle, played by the shared stroke.
std::vector<RecordedFrame> LiveRunInput() {
    std::vector<RecordedFrame> frames;
    for (int i = 0; i < kFrames; ++i) {
        RecordedFrame f;
        f.seconds = i % 3 == 0 ? 0.02f : 0.015f;
        f.screen = kScreen;
        int step = i - kSwipeAt;
        f.pointer.position = StrokePoint(kScreen, StrokeDirection::Right, step);
        f.pointer.pressed = step == 0;
        f.pointer.held = step >= 0 && step <= kStrokeMoveFrames;
        f.pointer.released = step == kStrokeMoveFrames + 1;
        frames.push_back(f);
    }
    return frames;
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "switchback-replay-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs `frames` on a fresh game with the run live, giving the runner's position after each.
    std::vector<Vec3> Play(const std::vector<RecordedFrame>& frames) {
        Options o;
        o.headless = true;
        o.seed = 99;
        o.store = (dir_ / "progress.db").string();
        fs::remove(o.store);
        std::unique_ptr<GameSession> session = StartSession(o, nullptr, nullptr, kScreen);
        Engine& engine = *session->engine;
        std::vector<Vec3> positions;
        GameObject* runner = engine.scene().FindWithTag("Player");
        if (!runner) return positions;
        for (const RecordedFrame& f : frames) {
            ReplayFrames(engine, &f, 1);
            // No run starts by itself yet: start one after the first frame, as the run start does.
            if (positions.empty()) Playermuving::isplay = true;
            positions.push_back(runner->transform().position());
        }
        Playermuving::isplay = false;
        return positions;
    }
    fs::path dir_;
};

TEST_F(Replay, PlaysALiveRunBackExactlyAndItsInputAndTimesCount) {
    const std::vector<RecordedFrame> input = LiveRunInput();
    const std::vector<Vec3> live = Play(input);
    ASSERT_EQ(live.size(), size_t(kFrames)) << "the game has a runner";
    ASSERT_GT(live.back().z, live.front().z + 5) << "the run is live";

    // Through the recording's text and back, as --record and --replay do.
    Recording rec;
    rec.seed = 99;
    rec.screen = kScreen;
    std::string text = FormatRecordingHeader(rec);
    for (const RecordedFrame& f : input) text += FormatRecordedFrame(f);
    Recording parsed;
    ASSERT_EQ(ParseRecording(text, parsed), "");
    ASSERT_EQ(parsed.frames.size(), input.size());
    const std::vector<Vec3> replayed = Play(parsed.frames);
    ASSERT_EQ(replayed.size(), live.size());
    for (size_t i = 0; i < live.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(replayed[i].x, live[i].x);
        EXPECT_EQ(replayed[i].y, live[i].y);
        EXPECT_EQ(replayed[i].z, live[i].z);
    }

    std::vector<RecordedFrame> noInput = parsed.frames;
    for (RecordedFrame& f : noInput) f.pointer = PointerFrame{};
    const std::vector<Vec3> still = Play(noInput);
    ASSERT_EQ(still.size(), live.size());
    EXPECT_NE(still[kMidRun].x, live[kMidRun].x) << "the swipe changed lane";

    std::vector<RecordedFrame> evenTimes = parsed.frames;
    for (RecordedFrame& f : evenTimes) f.seconds = 1.0f / 60.0f;
    const std::vector<Vec3> even = Play(evenTimes);
    ASSERT_EQ(even.size(), live.size());
    EXPECT_NE(even[kMidRun].z, live[kMidRun].z) << "the frame times moved the runner";
}

TEST(RecordingText, ASizeLineChangesTheScreenOfTheFramesAfterIt) {
    Recording r;
    ASSERT_EQ(ParseRecording("switchback-recording 1\nseed 3\nsize 540 960\nf 0x1p-6 0 0x0p+0 0x0p+0\n"
                             "size 800 600\nf 0x1p-6 0 0x0p+0 0x0p+0\n",
                             r),
              "");
    ASSERT_EQ(r.frames.size(), 2u);
    EXPECT_EQ(r.screen.width, 540);
    EXPECT_EQ(r.frames[0].screen.width, 540);
    EXPECT_EQ(r.frames[0].screen.height, 960);
    EXPECT_EQ(r.frames[1].screen.width, 800);
    EXPECT_EQ(r.frames[1].screen.height, 600);
    EXPECT_EQ(FormatRecordedScreen({800, 600}), "size 800 600\n");
}

// A daily run's recording keeps its day, so a replay lays the same track on any other day.
TEST(RecordingText, TheDayOfADailyRunComesBackFromTheText) {
    Recording written;
    written.seed = 3;
    written.screen = {540, 960};
    written.date = "2027-01-04";
    Recording r;
    ASSERT_EQ(ParseRecording(FormatRecordingHeader(written), r), "");
    EXPECT_EQ(r.date, "2027-01-04");
    Recording older;
    ASSERT_EQ(ParseRecording("switchback-recording 1\nseed 3\nsize 540 960\n", older), "");
    EXPECT_EQ(older.date, "") << "a recording from before days were kept";
    Recording bad;
    EXPECT_NE(ParseRecording("switchback-recording 1\nseed 3\nsize 540 960\ndate 2027-02-30\n", bad), "");
}

// A key's stroke and the app's pause are input a replay must give back as recorded.
TEST(RecordingText, KeyStrokesAndTheAppsPauseComeBackFromTheText) {
    struct Case {
        bool keyStroke, pauseChanged, paused;
    };
    for (const Case c : {Case{true, false, false}, Case{false, true, true}, Case{false, true, false}, Case{true, true, true}}) {
        RecordedFrame f;
        f.seconds = 1.0f / 30;
        f.pointer.pressed = f.pointer.held = true;
        f.pointer.keyStroke = c.keyStroke;
        f.pauseChanged = c.pauseChanged;
        f.paused = c.paused;
        Recording r;
        ASSERT_EQ(ParseRecording("switchback-recording 1\nseed 3\nsize 540 960\n" + FormatRecordedFrame(f), r), "");
        ASSERT_EQ(r.frames.size(), 1u);
        EXPECT_EQ(r.frames[0].pointer.keyStroke, c.keyStroke);
        EXPECT_EQ(r.frames[0].pauseChanged, c.pauseChanged);
        EXPECT_EQ(r.frames[0].paused, c.paused);
        EXPECT_TRUE(r.frames[0].pointer.pressed);
    }
    Recording bad;
    EXPECT_NE(ParseRecording("switchback-recording 1\nseed 3\nsize 540 960\nf 0x1p-6 256 0x0p+0 0x0p+0\n", bad), "");
}

}  // namespace
}  // namespace sb
