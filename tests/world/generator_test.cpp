// The chunk ring, the opening patterns and the in-run pattern choice, played through the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/game_object.h"
#include "runner/Manageritem.h"
#include "world/obstacle_patterns.h"
#include "world/track_fixture.h"
#include "world/track_ring.h"

namespace sb {
namespace {

float Z(const Ref<GameObject>& o) { return o->transform().position().z; }

// Reads the generator's own public lists, so its tests see the objects the game moves. It adds two
// views of them: the ring as a flat list of pieces with lengths, and the patterns that are
// currently out.
class GeneratorTest : public TrackFixture {
protected:
    struct Chunk {
        Ref<GameObject> object;
        float length;
    };
    std::vector<Chunk> RingChunks() {
        Makesupway& g = generator();
        // Order matters to the steady-run test: the five whole chunks take indices 0 to 4, and the
        // half pieces follow in pairs from index 5. The lengths add up to 5 * 80 + 6 * 40 = 640.
        std::vector<Chunk> chunks = {{g.Map1, 80}, {g.Map2, 80}, {g.Map6hamcho, 80}, {g.Map5, 80}, {g.Map4, 80}};
        for (const auto* group : {&g.map2, &g.map21, &g.map22})
            for (const Ref<GameObject>& piece : *group) chunks.push_back({piece, 40});
        return chunks;
    }
    // Patterns whose first object is out on the track, by pattern number, with that object's z.
    std::map<int, float> PatternsOnTrack() {
        std::map<int, float> out;
        // Pattern numbers start at 1, so list 0 is left out. A list can be empty, as number 16 is,
        // hence the check before front().
        for (int n = 1; n <= kPatternListCount; ++n) {
            const auto& list = generator().mapemty[size_t(n)];
            if (!list.empty() && list.front()->activeSelf()) out[n] = Z(list.front());
        }
        return out;
    }
};

// Two whole chunks and three pairs of halves fill 2 * 80 + 6 * 40 = 400, which is also where
// location, the place for the next chunk, has to stand.
TEST_F(GeneratorTest, TheOpeningLaysTheRingFromZeroToFourHundred) {
    StartTrack();
    RunUntilOpeningLaid();
    Makesupway& g = generator();
    EXPECT_FLOAT_EQ(Z(g.Map1), 0);
    EXPECT_FLOAT_EQ(Z(g.Map2), 80);
    EXPECT_TRUE(g.Map1->activeSelf());
    EXPECT_TRUE(g.Map2->activeSelf());
    const std::pair<const Makesupway::ObjectList*, std::vector<float>> groups[] = {
        {&g.map2, {160, 200}}, {&g.map21, {240, 280}}, {&g.map22, {320, 360}}};
    for (const auto& [group, zs] : groups) {
        ASSERT_EQ(group->size(), 2u);
        for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Z((*group)[i]), zs[i]);
    }
    EXPECT_FLOAT_EQ(g.location.z, 400);
    // The last three wait where the scene parked them until their slot comes.
    for (const Ref<GameObject>& parked : {g.Map6hamcho, g.Map5, g.Map4}) {
        EXPECT_LT(Z(parked), -80);
        EXPECT_FALSE(parked->activeSelf());
    }
    // No step has been taken yet: the slot cursor is at the first slot and the first line to cross
    // is at 100.
    EXPECT_EQ(g.valueofmap, 0);
    EXPECT_FLOAT_EQ(Makesupway::checkshowx, 100);
}

// The parameter says whether this is a first game, and both values go through the same checks.
class OpeningSwitchOff : public GeneratorTest, public ::testing::WithParamInterface<bool> {
protected:
    int ActivePatternObjects() {
        int n = 0;
        for (int list = 1; list <= kPatternListCount; ++list)
            for (const Ref<GameObject>& o : generator().mapemty[size_t(list)]) n += o->activeSelf();
        return n;
    }
};

// Once built, every pattern but the opening's own goes off, a few dozen a frame rather than all
// in one frame; the patterns the opening places meanwhile stay out whole.
TEST_P(OpeningSwitchOff, EveryOtherPatternGoesOffAFewAtATime) {
    StartTrack(/*firstGame=*/GetParam());
    int before = ActivePatternObjects();
    int mostInOneFrame = 0, peak = before;
    // Six seconds of single frames, because the largest drop can only be seen by counting after
    // every frame. The drop is a net figure: objects switched on in the same frame reduce it.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        RunFrames(1);
        const int now = ActivePatternObjects();
        mostInOneFrame = std::max(mostInOneFrame, before - now);
        peak = std::max(peak, now);
        before = now;
    }
    EXPECT_GT(peak, 150) << "every pattern is built, and out, before the switch-off";
    EXPECT_GT(mostInOneFrame, 0);
    EXPECT_LE(mostInOneFrame, 32);
    const std::map<int, float> placed = PatternsOnTrack();
    // The number of patterns left out tells the two openings apart: one in a first game, two in
    // later ones.
    EXPECT_EQ(placed.size(), GetParam() ? 1u : 2u) << "a first game keeps the tutorial stretch free";
    int placedObjects = 0;
    for (int list = 1; list <= kPatternListCount; ++list) {
        // A pattern counts as out by its first object, and then all its objects must agree, so a
        // pattern left half switched off fails here.
        const bool out = placed.count(list) > 0;
        for (const Ref<GameObject>& o : generator().mapemty[size_t(list)]) {
            EXPECT_EQ(o->activeSelf(), out) << "pattern " << list << " object " << o->name;
            placedObjects += out;
        }
    }
    EXPECT_EQ(ActivePatternObjects(), placedObjects);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLaterGames, OpeningSwitchOff, ::testing::Bool());

// Compares every piece with its place in the previous frame, so a move is checked in the very
// frame it happens. The ring is then sorted and measured once at the end.
TEST_F(GeneratorTest, ASteadyRunPutsEachNewChunkThreeHundredAheadAndLeavesNoGaps) {
    StartTrack();
    RunUntilOpeningLaid();
    std::vector<Chunk> chunks = RingChunks();
    std::vector<float> last;
    for (const Chunk& c : chunks) last.push_back(Z(c.object));
    float line = Makesupway::checkshowx;
    int steps = 0;
    // 60 units a second: one line crossing every 80 frames, 2,400 units in all.
    CarryRunner(2400, 60, kAboveTheTrack, [&] {
        // The callback runs after each frame. A step shows as a change of checkshowx, while line
        // still holds the value from before it.
        const bool stepped = Makesupway::checkshowx != line;
        for (size_t i = 0; i < chunks.size(); ++i) {
            const float z = Z(chunks[i].object);
            if (z == last[i]) continue;
            // A short piece's second half follows its first 40 further on, a frame later.
            const bool secondHalf = chunks[i].length == 40 && (i - 5) % 2 == 1;
            if (!secondHalf) {
                EXPECT_TRUE(stepped) << "a chunk moved without a line crossing";
                // Uses the line that was crossed, not the raised one: crossing 100 puts a chunk at
                // 400 while checkshowx already reads 180. That is why line is updated only after
                // this loop.
                EXPECT_FLOAT_EQ(z, line + 300) << "chunk " << i;
            } else {
                EXPECT_FLOAT_EQ(z, Z(chunks[i - 1].object) + 40);
            }
            last[i] = z;
        }
        if (stepped) {
            ++steps;
            line = Makesupway::checkshowx;
        }
    });
    // Lines are 80 apart, so 2,400 units hold 30 of them; one fewer is accepted because the first
    // stands at 100.
    EXPECT_GE(steps, 29);
    // The whole ring, 640 long, lies end to end: no gap, no overlap.
    std::sort(chunks.begin(), chunks.end(), [](const Chunk& a, const Chunk& b) { return Z(a.object) < Z(b.object); });
    // Each piece has to begin exactly where the one before it ends, and the generator's own cursor
    // has to agree with the end of the last piece.
    for (size_t i = 1; i < chunks.size(); ++i)
        EXPECT_FLOAT_EQ(Z(chunks[i].object), Z(chunks[i - 1].object) + chunks[i - 1].length) << "piece " << i;
    EXPECT_FLOAT_EQ(generator().location.z, Z(chunks.back().object) + chunks.back().length);
}

TEST_F(GeneratorTest, AChunkNotYetBehindIsSkippedAndTheCursorWaits) {
    StartTrack();
    RunUntilOpeningLaid();
    Makesupway& g = generator();
    PlaceRunner({0, kAboveTheTrack, 100});
    RunFrames(2);
    EXPECT_FLOAT_EQ(Z(g.Map1), 400);
    // Overwrites the line that the last step raised to 180, which brings the second step forward.
    // The runner is then closer to the following slot than in a normal run, and that sets up the
    // skip.
    Makesupway::checkshowx = 150;
    PlaceRunner({0, kAboveTheTrack, 150});
    RunFrames(2);
    EXPECT_FLOAT_EQ(Z(g.Map2), 480);
    ASSERT_FLOAT_EQ(g.location.z, 560);
    // Slot 2's pieces start at 160, not yet 80 behind a runner at 200: they stay.
    Makesupway::checkshowx = 200;
    // The step itself still happens: valueofmap goes on to 3, while the pieces and location stay
    // as they were. Slot and place are separate cursors, and only a piece that really moves
    // advances the second.
    PlaceRunner({0, kAboveTheTrack, 200});
    RunFrames(3);
    EXPECT_FLOAT_EQ(Z(g.map2[0]), 160);
    EXPECT_FLOAT_EQ(Z(g.map2[1]), 200);
    EXPECT_FLOAT_EQ(g.location.z, 560);
    EXPECT_EQ(g.valueofmap, 3);
    // The next slot's pieces take the place the skipped ones would have had.
    PlaceRunner({0, kAboveTheTrack, 330});
    RunFrames(3);
    EXPECT_FLOAT_EQ(Z(g.map21[0]), 560);
    EXPECT_FLOAT_EQ(Z(g.map21[1]), 600);
    EXPECT_FLOAT_EQ(g.location.z, 640);
}

// Steps depend on distance alone; three seconds of standing still must not raise the line.
TEST_F(GeneratorTest, ARunnerThatNeverMovesNeverStepsTheRing) {
    StartTrack();
    RunUntilOpeningLaid();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Makesupway::checkshowx, 100);
    EXPECT_EQ(generator().valueofmap, 0);
}

TEST_F(GeneratorTest, ATeleportedRunnerGetsOneStepPerFrame) {
    StartTrack();
    RunUntilOpeningLaid();
    PlaceRunner({0, kAboveTheTrack, 345});  // past the lines at 100, 180, 260 and 340
    const float lines[] = {180, 260, 340, 420};
    // Each frame may raise the line once, by 80, even though four lines were passed at the same
    // time. The runner is put back at 345 after every frame so that its own movement can't carry
    // it over another line.
    for (float expected : lines) {
        RunFrames(1);
        EXPECT_FLOAT_EQ(Makesupway::checkshowx, expected);
        PlaceRunner({0, kAboveTheTrack, 345});
    }
    // The line at 420 is ahead of the runner, so catching up ends here.
    RunFrames(1);
    EXPECT_FLOAT_EQ(Makesupway::checkshowx, 420);
}

// patternZ holds the expected z of each opening pattern in rising order, since it is compared with
// a sorted list. Its size is also the number of patterns expected.
struct OpeningCase {
    bool firstGame;
    std::vector<float> patternZ;
};

class OpeningPatterns : public GeneratorTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningPatterns, LandAheadOfTheGenerator) {
    // The seed may change which patterns are chosen, but not how many there are or where they
    // land.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        StartTrack(GetParam().firstGame, seed);
        RunUntilOpeningLaid();
        const std::map<int, float> onTrack = PatternsOnTrack();
        std::vector<float> zs;
        for (auto [pattern, z] : onTrack) {
            EXPECT_LE(pattern, 13) << "the opening uses patterns 1-13 only";
            zs.push_back(z);
        }
        std::sort(zs.begin(), zs.end());
        ASSERT_EQ(zs.size(), GetParam().patternZ.size()) << "seed " << seed;
        for (size_t i = 0; i < zs.size(); ++i) EXPECT_NEAR(zs[i], GetParam().patternZ[i], 0.05f) << "seed " << seed;
        EXPECT_EQ(Makesupway::isnewgame, GetParam().firstGame);
        EXPECT_EQ(generator().MapHowToPlay->activeSelf(), GetParam().firstGame);
        // isnewgame is static and would leak from one seed into the next, so it is cleared before
        // the scene is rebuilt.
        Makesupway::isnewgame = false;
        // Every seed needs a fresh scene within one test, so the fixture is torn down and set up
        // by hand. The last SetUp is matched by the TearDown that the test framework calls itself.
        TearDown();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(FirstAndLaterGames, OpeningPatterns,
                         ::testing::Values(OpeningCase{true, {95}}, OpeningCase{false, {30, 110}}));

// Walks the pattern tables and the built lists side by side. Index i runs through a list while the
// rows are read in order, so an obstacle that is missing, extra or out of order shifts everything
// after it and shows up as a mismatch.
TEST_F(GeneratorTest, AllPatternObstaclesAreBuiltWithTheirHeightsAndLanes) {
    StartTrack();
    RunUntilOpeningLaid();
    Makesupway& g = generator();
    EXPECT_EQ(g.allemty.size(), 205u);
    const std::map<std::string, float> heightByTemplate = {
        {"tauchet1(Clone)", 1.6f},      {"tauchet2(Clone)", 1.6f},     {"toa(Clone)", 0.6f},
        {"thanhchanthap(Clone)", 0.5f}, {"thanhchancao(Clone)", 1.4f}, {"thanhchancaolon(Clone)", 2.0f},
        {"pCylinder14(Clone)", 2.0f},   {"bridge(Clone)", 2.4f},       {"bridgeleft(Clone)", 2.4f},
        {"bridgerigh(Clone)", 2.4f}};
    // The moving train has no single height: it depends on the pattern, 2.0 in pattern 7 and 1.6
    // in patterns 2 and 14. It is therefore looked up by pattern number and not by template.
    const std::map<int, float> movingHeight = {{2, 1.6f}, {7, 2.0f}, {14, 1.6f}};
    // makeemtyshipdie is missing on purpose, because it can be built from either of two templates
    // and is checked on its own below. A new kind has to be added here, or at() throws.
    const std::map<std::string, std::string> templateByKind = {
        {"makeemtyship", "toa(Clone)"},
        {"makeembars_smore", "thanhchanthap(Clone)"},
        {"makeembars_big", "thanhchancao(Clone)"},
        {"makeembars_biger", "thanhchancaolon(Clone)"},
        {"makeembridge", "bridge(Clone)"},
        {"makeembridgeleft", "bridgeleft(Clone)"},
        {"makeembridgerigh", "bridgerigh(Clone)"},
        {"powerpoles", "pCylinder14(Clone)"},
        {"makeemtyshipdiemuving", "tauchetdi(Clone)"}};
    int moving = 0;
    for (int n = 1; n <= 17; ++n) {
        const auto& list = g.mapemty[size_t(n)];
        size_t i = 0;
        int row = 1;
        for (const PatternRow& r : PatternRows(n)) {
            for (const PatternObstacle& o : r) {
                ASSERT_LT(i, list.size()) << "pattern " << n;
                const GameObject& obj = *list[i];
                const Vec3 p = obj.transform().position();
                const std::string kind = o.name;
                if (kind == "makeemtyshipdie") {
                    EXPECT_TRUE(obj.name == "tauchet1(Clone)" || obj.name == "tauchet2(Clone)") << obj.name;
                } else {
                    EXPECT_EQ(obj.name, templateByKind.at(kind)) << "pattern " << n << " #" << i;
                }
                if (obj.name == "tauchetdi(Clone)") {
                    ++moving;
                    EXPECT_FLOAT_EQ(p.y, movingHeight.at(n)) << "moving train of pattern " << n;
                } else {
                    EXPECT_FLOAT_EQ(p.y, heightByTemplate.at(obj.name)) << "pattern " << n << " #" << i;
                }
                // The style's number serves as an index into the two tables below, so its values
                // must stay within 0 to 2.
                const int lane = int(o.style);
                const float laneX[] = {-2.5f, 0, 2.5f};
                const float poleX[] = {-1.25f, 1.25f, 1.25f};
                // Poles stand between lanes, and their second and third styles share 1.25. Any
                // kind starting with makeembridge sits at x 0 whatever its style, because a bridge
                // is centred on the track; rfind with position 0 is a test for that prefix.
                const float x = kind == "powerpoles" ? poleX[lane] : kind.rfind("makeembridge", 0) == 0 ? 0 : laneX[lane];
                EXPECT_FLOAT_EQ(p.x, x) << "pattern " << n << " #" << i;
                // Measured from the pattern's first object, since patterns are moved along the
                // track as a whole. Rows are 8 apart, so an obstacle in the third row lies 16 past
                // the first.
                EXPECT_NEAR(p.z - Z(list.front()), 8.0f * float(row - 1), 1e-3f) << "pattern " << n << " #" << i;
                ++i;
            }
            ++row;
        }
        // The bounds check above catches a list that is too short; this one catches objects that
        // no row accounts for.
        EXPECT_EQ(i, list.size()) << "pattern " << n;
    }
    EXPECT_EQ(moving, 8);
    EXPECT_TRUE(g.mapemty[16].empty());
}

TEST_F(GeneratorTest, StationaryTrainsTakeTheirTemplatesInRunsOfTen) {
    StartTrack();
    RunUntilOpeningLaid();
    // Selects by prefix, then leaves out tauchetdi, which shares the prefix but is the moving
    // train and takes no part in the alternation.
    auto trains = [&](int pattern) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& o : generator().mapemty[size_t(pattern)])
            if (o->name.rfind("tauchet", 0) == 0 && o->name != "tauchetdi(Clone)") names.push_back(o->name);
        return names;
    };
    // Pattern 4 is built first: its trains are the first fifteen.
    const std::vector<std::string> four = trains(4);
    ASSERT_EQ(four.size(), 15u);
    for (size_t i = 0; i < four.size(); ++i) EXPECT_EQ(four[i], i < 10 ? "tauchet1(Clone)" : "tauchet2(Clone)") << i;
    // Pattern 2 comes next: trains 16-20 of the second template, 21-23 of the first again.
    const std::vector<std::string> two = trains(2);
    ASSERT_EQ(two.size(), 8u);
    for (size_t i = 0; i < two.size(); ++i) EXPECT_EQ(two[i], i < 5 ? "tauchet2(Clone)" : "tauchet1(Clone)") << i;
}

TEST_F(GeneratorTest, ANewPatternLandsSixteenPastTheRaisedLineInOnePiece) {
    StartTrack();
    RunUntilOpeningLaid();
    Makesupway& g = generator();
    // lasrandum stores the draw and not the pattern number, so it goes through PatternForDraw
    // before it is used to pick a list.
    const int before = g.lasrandum;
    PlaceRunner({0, kAboveTheTrack, 100});
    RunFrames(1);
    ASSERT_NE(g.lasrandum, before);
    const int pattern = PatternForDraw(g.lasrandum);
    const auto& list = g.mapemty[size_t(pattern)];
    std::vector<Vec3> shape;
    for (const Ref<GameObject>& o : list) shape.push_back(o->transform().position() - list.front()->transform().position());
    // The wait grows with the list, leaving at least one frame for each object and two to spare,
    // so that the whole pattern has arrived before it is measured.
    RunFrames(int(list.size()) + 2);
    // Crossing 100 raised the line to 180, so the first object should stand at 196.
    EXPECT_NEAR(Z(list.front()), Makesupway::checkshowx + 16, 0.1f);
    for (size_t i = 0; i < list.size(); ++i) {
        const Vec3 offset = list[i]->transform().position() - list.front()->transform().position();
        EXPECT_NEAR(Distance(offset, shape[i]), 0, 1e-3f) << "object " << i;
        EXPECT_TRUE(list[i]->activeSelf());
    }
}

TEST_F(GeneratorTest, NoPatternIsChosenTwiceInARow) {
    StartTrack(false, 77);
    RunUntilOpeningLaid();
    // The opening's two patterns differ too.
    EXPECT_EQ(PatternsOnTrack().size(), 2u);
    // Starts with the opening's last draw, so the first choice of the run is compared with it as
    // well.
    std::vector<int> choices{generator().lasrandum};
    CarryRunner(1600, 60, kAboveTheTrack, [&] {
        // A draw equal to the one before leaves the value unchanged and adds nothing to the list.
        // The count below is therefore part of the check: 1,600 units cross about 19 lines, and
        // repeats would leave too few entries.
        if (generator().lasrandum != choices.back()) choices.push_back(generator().lasrandum);
    });
    EXPECT_GE(choices.size(), 19u);
    for (size_t i = 1; i < choices.size(); ++i) {
        EXPECT_NE(choices[i], choices[i - 1]);
        EXPECT_GE(choices[i], 0);
        EXPECT_LT(choices[i], kInRunPatternDraws);
    }
}

// call is the gate: a choice closes it, a second request while it is closed changes nothing, and
// it opens again after half a second. The wait of 0.55 s goes just past that.
TEST_F(GeneratorTest, ChoicesAreHalfASecondApart) {
    StartTrack();
    RunUntilOpeningLaid();
    Makesupway& g = generator();
    g.randumtheemty();
    const int chosen = g.lasrandum;
    EXPECT_FALSE(g.call);
    g.randumtheemty();
    EXPECT_EQ(g.lasrandum, chosen);
    RunSeconds(0.55f);
    EXPECT_TRUE(g.call);
    g.randumtheemty();
    EXPECT_NE(g.lasrandum, chosen);
}

TEST_F(GeneratorTest, ALongFlightHoldsPatternsBackUntilItsTrailEndIsNear) {
    StartTrack();
    RunUntilOpeningLaid();
    Makesupway& g = generator();
    // Lets the step at 100 happen first, which leaves the next line at 180. No step of the ring
    // can then add a choice of its own while the test calls the chooser directly.
    PlaceRunner({0, kAboveTheTrack, 150});
    RunFrames(1);
    RunSeconds(2);  // the step at 100 and its coins are done
    // Static like the other run flags, so it is cleared on the last line for the tests that
    // follow.
    Manageritem::baylongcoin = true;
    g.coinend = g.ManagerAllcoin[kLongTrailMarker];
    // 121 ahead is just outside the limit of 120. The request is turned down without closing the
    // gate, so call stays true and the next request can succeed at once.
    g.coinend->transform().SetPosition({0, 14.5f, 150 + 121});
    const int before = g.lasrandum;
    g.randumtheemty();
    EXPECT_EQ(g.lasrandum, before);
    EXPECT_TRUE(g.call);
    // Within 120 of the end a pattern comes again, but without coins while the flight lasts.
    g.coinend->transform().SetPosition({0, 14.5f, 150 + 119});
    const int coins = g.ActiveCoinCount();
    const int cursor = g.valuecoinintance;
    g.randumtheemty();
    EXPECT_NE(g.lasrandum, before);
    RunSeconds(2.5f);
    // The cursor is compared as well as the count, because taking coins from the pool and reusing
    // them could leave the number of active coins unchanged.
    EXPECT_EQ(g.valuecoinintance, cursor);
    EXPECT_EQ(g.ActiveCoinCount(), coins);
    Manageritem::baylongcoin = false;
}

// Reads `"name":value` out of a state dump.
std::string DumpedField(const std::string& dump, const std::string& name) {
    // A plain text search, not a JSON parser: it finds the first match, and the value ends at the
    // next comma or closing brace. It suits numbers; a string containing a comma would be cut
    // short.
    const std::string key = "\"" + name + "\":";
    const size_t at = dump.find(key);
    if (at == std::string::npos) return "missing";
    const size_t from = at + key.size();
    return dump.substr(from, dump.find_first_of(",}", from) - from);
}

TEST_F(GeneratorTest, TheDumpShowsTheGeneratorsState) {
    StartTrack();
    RunUntilOpeningLaid();
    PlaceRunner({0, kAboveTheTrack, 100});
    // Gives the new pattern and its coins time to be placed, so that the counts below don't change
    // under the comparison.
    RunSeconds(2);
    const Makesupway& g = generator();
    const std::string dump = Dump();
    // One step has been taken: the line went from 100 to 180, the slot cursor from 0 to 1, and the
    // place for the next chunk from 400 to 480. Whole numbers are written without decimals.
    EXPECT_EQ(DumpedField(dump, "Makesupway.checkshowx"), "180");
    EXPECT_EQ(DumpedField(dump, "Makesupway.valueofmap"), "1");
    EXPECT_EQ(DumpedField(dump, "Makesupway.chunkCursor"), "480");
    EXPECT_EQ(DumpedField(dump, "Makesupway.lasrandum"), std::to_string(g.lasrandum));
    EXPECT_EQ(DumpedField(dump, "Makesupway.valuecoinintance"), std::to_string(g.valuecoinintance));
    // The opening's two patterns and the new one are out, with their coins.
    int obstacles = 0;
    for (int n = 1; n <= kPatternListCount; ++n)
        for (const Ref<GameObject>& o : g.mapemty[size_t(n)]) obstacles += o->activeSelf();
    // Without this, a dump showing 0 and a count of 0 would agree and prove nothing. The lower
    // bound on coins below serves the same purpose.
    EXPECT_GT(obstacles, 0);
    EXPECT_EQ(DumpedField(dump, "Makesupway.activeObstacles"), std::to_string(obstacles));
    EXPECT_EQ(DumpedField(dump, "Makesupway.activeCoins"), std::to_string(g.ActiveCoinCount()));
    EXPECT_GT(g.ActiveCoinCount(), 20);
    EXPECT_EQ(DumpedField(dump, "Makesupway.activePowerUps"), std::to_string(g.ActivePowerUpCount()));
}

}  // namespace
}  // namespace sb
