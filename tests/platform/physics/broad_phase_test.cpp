#include "platform/physics/broad_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sb {
namespace {

struct Lcg {
    uint64_t state;
    float Next(float lo, float hi) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>((state >> 40) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next(0, 1) * (n - 1) + 0.5f); }
};

Aabb BoxAt(Vec3 centre, Vec3 half) { return {centre - half, centre + half}; }

// Keeps the truth beside the broad phase so each query can be checked against a plain scan.
struct Mirror {
    ZSortedBroadPhase bp;
    std::vector<Aabb> boxes;
    std::vector<bool> present;

    void Insert(uint32_t id, Aabb b) {
        if (id >= boxes.size()) {
            boxes.resize(id + 1);
            present.resize(id + 1, false);
        }
        boxes[id] = b;
        present[id] = true;
        bp.Insert(id, b);
    }
    void Move(uint32_t id, Aabb b) {
        boxes[id] = b;
        bp.Move(id, b);
    }
    void Remove(uint32_t id) {
        present[id] = false;
        bp.Remove(id);
    }
    void ExpectQueryMatches(const Aabb& q) {
        std::vector<uint32_t> got;
        bp.Query(q, got);
        std::vector<uint32_t> want;
        for (uint32_t id = 0; id < boxes.size(); ++id) {
            if (present[id] && Overlaps(boxes[id], q)) want.push_back(id);
        }
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, want);
    }
};

Aabb RandomTrackBox(Lcg& rng) {
    Vec3 centre{rng.Next(-4, 4), rng.Next(0, 3), rng.Next(0, 2000)};
    // Mostly props and train cars; one in twenty is a long strip of ground.
    float halfLength = rng.Next(0, 1) < 0.05f ? rng.Next(20, 120) : rng.Next(0.2f, 10);
    return BoxAt(centre, {rng.Next(0.2f, 2), rng.Next(0.2f, 2), halfLength});
}

Aabb RandomQuery(Lcg& rng) {
    return BoxAt({rng.Next(-4, 4), rng.Next(0, 3), rng.Next(-50, 2050)}, {0.6f, 1.2f, rng.Next(0.5f, 30)});
}

TEST(PhysicsBroadPhase, QueriesMatchAPlainScanThroughInsertsMovesAndRemovals) {
    Lcg rng{3};
    Mirror m;
    for (uint32_t id = 0; id < 600; ++id) m.Insert(id, RandomTrackBox(rng));
    for (int round = 0; round < 200; ++round) {
        switch (round % 4) {
            case 0:  // a train creeping forward
                for (uint32_t id = 0; id < 20; ++id) {
                    Aabb b = m.boxes[id];
                    Vec3 step{0, 0, rng.Next(0, 0.5f)};
                    m.Move(id, {b.min + step, b.max + step});
                }
                break;
            case 1: {  // a recycled chunk jumping far ahead
                uint32_t first = rng.Below(500);
                for (uint32_t id = first; id < first + 30; ++id) {
                    Aabb b = m.boxes[id];
                    Vec3 jump{0, 0, rng.Next(-1500, 1500)};
                    m.Move(id, {b.min + jump, b.max + jump});
                }
                break;
            }
            case 2: {  // ground strips shrinking into props and back
                uint32_t id = 100 + rng.Below(400);
                m.Move(id, RandomTrackBox(rng));
                break;
            }
            case 3: {
                uint32_t id = rng.Below(600);
                if (m.present[id]) {
                    m.Remove(id);
                } else {
                    m.Insert(id, RandomTrackBox(rng));
                }
                break;
            }
        }
        for (int q = 0; q < 5; ++q) m.ExpectQueryMatches(RandomQuery(rng));
    }
}

// The candidate order feeds the order of pushes, so it may depend only on where things are now.
TEST(PhysicsBroadPhase, QueryOrderDependsOnlyOnTheCurrentBoxes) {
    Lcg rng{5};
    std::vector<Aabb> finalBoxes;
    for (int i = 0; i < 300; ++i) finalBoxes.push_back(RandomTrackBox(rng));

    ZSortedBroadPhase direct, wandering;
    for (uint32_t id = 0; id < finalBoxes.size(); ++id) direct.Insert(id, finalBoxes[id]);
    for (uint32_t id = static_cast<uint32_t>(finalBoxes.size()); id-- > 0;) wandering.Insert(id, RandomTrackBox(rng));
    std::vector<uint32_t> scratch;
    for (int round = 0; round < 10; ++round) {
        for (uint32_t id = 0; id < finalBoxes.size(); id += 7) wandering.Move(id, RandomTrackBox(rng));
        wandering.Query(RandomQuery(rng), scratch);
    }
    for (uint32_t id = 0; id < finalBoxes.size(); ++id) wandering.Move(id, finalBoxes[id]);

    Aabb everything = BoxAt({0, 0, 1000}, {100, 100, 2000});
    std::vector<uint32_t> a, b;
    direct.Query(everything, a);
    wandering.Query(everything, b);
    EXPECT_EQ(a.size(), finalBoxes.size());
    EXPECT_EQ(a, b);
}

// A whole train of neighbouring cars shuffles in one go: every entry a dirty one sifts past may itself
// be waiting to move.
TEST(PhysicsBroadPhase, NeighboursMovingTogetherStaySorted) {
    Mirror m;
    for (uint32_t id = 0; id < 100; ++id) m.Insert(id, BoxAt({0, 0, static_cast<float>(id)}, {0.5f, 0.5f, 0.4f}));
    m.ExpectQueryMatches(BoxAt({0, 0, 50}, {1, 1, 100}));
    Lcg rng{17};
    for (int round = 0; round < 50; ++round) {
        for (uint32_t id = 20; id < 40; ++id) {
            m.Move(id, BoxAt({0, 0, rng.Next(15, 45)}, {0.5f, 0.5f, 0.4f}));
        }
        for (float z = 10; z < 50; z += 0.5f) {
            ASSERT_NO_FATAL_FAILURE(m.ExpectQueryMatches(BoxAt({0, 0, z}, {1, 1, 0.1f}))) << "round " << round;
        }
    }
}

// A pattern switched off at once: hundreds go in one frame, some come straight back (moved or
// not) before anything is asked, and the rest of the track moves on meanwhile.
TEST(PhysicsBroadPhase, ManyRemovalsAndReturnsBetweenTwoQueries) {
    Lcg rng{11};
    Mirror m;
    for (uint32_t id = 0; id < 600; ++id) m.Insert(id, RandomTrackBox(rng));
    m.ExpectQueryMatches(RandomQuery(rng));
    for (int round = 0; round < 20; ++round) {
        for (uint32_t id = 0; id < 600; ++id)
            if (m.present[id] && rng.Next(0, 1) < 0.4f) m.Remove(id);
        for (uint32_t id = 0; id < 600; id += 3) {
            if (m.present[id]) {
                m.Move(id, RandomTrackBox(rng));
            } else if (rng.Next(0, 1) < 0.5f) {
                m.Insert(id, RandomTrackBox(rng));
                if (rng.Next(0, 1) < 0.5f) m.Move(id, RandomTrackBox(rng));
            }
        }
        for (int q = 0; q < 5; ++q) ASSERT_NO_FATAL_FAILURE(m.ExpectQueryMatches(RandomQuery(rng))) << "round " << round;
        EXPECT_EQ(m.bp.Size(), size_t(std::count(m.present.begin(), m.present.end(), true)));
        for (uint32_t id = 0; id < 600; ++id)
            if (!m.present[id]) m.Insert(id, RandomTrackBox(rng));
    }
}

TEST(PhysicsBroadPhase, RemovedIdsAreGoneAndCanReturn) {
    ZSortedBroadPhase bp;
    bp.Insert(4, BoxAt({0, 0, 10}, {1, 1, 1}));
    bp.Insert(9, BoxAt({0, 0, 11}, {1, 1, 1}));
    bp.Remove(4);
    bp.Remove(4);  // twice is harmless
    EXPECT_FALSE(bp.Contains(4));
    std::vector<uint32_t> got;
    bp.Query(BoxAt({0, 0, 10}, {1, 1, 1}), got);
    EXPECT_EQ(got, std::vector<uint32_t>{9});

    bp.Insert(4, BoxAt({0, 0, 500}, {1, 1, 100}));  // comes back as a long one
    got.clear();
    bp.Query(BoxAt({0, 0, 420}, {1, 1, 1}), got);
    EXPECT_EQ(got, std::vector<uint32_t>{4});
    EXPECT_EQ(bp.Size(), 2u);
}

}  // namespace
}  // namespace sb
