// One physics step of a full stretch of track: 2,000 static boxes along z 0..2000 in three lanes
// (ground strips, barriers, parked cars, ramps), 300 coin triggers and five runners moving along z.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/physics/physics_world.h"

namespace {

using namespace sb;

// Times the physics world directly, with no engine above it. Track's constructor lays the boxes,
// coins and runners, and Advance moves the runners and takes one step. Both benchmarks advance 600
// steps untimed first; the second also re-poses a block of colliders before each step, so the gap
// between the two is the price of that.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kLanes[3] = {-2.5f, 0.0f, 2.5f};

struct Track {
    PhysicsWorld world;
    struct Runner {
        BodyId body;
        ColliderId collider;
        float z;
    };
    std::vector<Runner> runners;

    Track() {
        uint64_t seed = 1;
        // A linear congruential generator with a fixed seed, so each Track is built with the same
        // sizes. The unsigned product wraps by design; 16 of the upper bits are scaled to lo..hi,
        // both ends included.
        auto next = [&seed](float lo, float hi) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            return lo + (hi - lo) * static_cast<float>((seed >> 40) & 0xFFFF) / 65535.0f;
        };
        auto addBox = [this](Vec3 at, Vec3 size, Quat rot = {}) {
            ColliderDesc d;
            d.shape.size = size;
            d.pose = {at, rot, Vec3::One()};
            world.AddCollider(d);
        };
        for (int i = 0; i < 20; ++i) addBox({0, -0.5f, 50.0f + 100.0f * i}, {9, 1, 100});
        const Quat rampTilt = Quat::AngleAxis(-21.0f, Vec3::Right());
        for (int i = 0; i < 1980; ++i) {
            float lane = kLanes[i % 3];
            // The integer division gives three neighbouring boxes, one per lane, the same z. Rows
            // are about 3.015 apart, from z 5 to about 1992.
            float z = 5.0f + (i / 3) * (1990.0f / 660.0f);
            // 7 and 3 share no factor, so each kind of box turns up in each lane; the layout of
            // kinds repeats after 21 boxes.
            switch (i % 7) {
                case 0: addBox({lane, 1.6f, z}, {1.6f, 3.2f, next(8, 16)}); break;     // parked car
                case 1: addBox({lane, 1.0f, z}, {1.6f, 0.4f, 5}, rampTilt); break;     // ramp
                default: addBox({lane, 0.5f, z}, {1.6f, next(0.4f, 1), 0.3f}); break;  // barrier
            }
        }
        for (int i = 0; i < 300; ++i) {
            ColliderDesc coin;
            coin.shape = {ShapeType::Sphere, {}, {}, 0.5f, 0, true};
            coin.pose.position = {kLanes[i % 3], 1, 3.0f + i * 6.6f};
            world.AddCollider(coin);
        }
        for (int i = 0; i < 5; ++i) {
            BodyDesc bd;
            // The first three runners stand in the lanes, the last two between them at x -1.25 and
            // 1.25.
            bd.position = {kLanes[i % 3] + (i >= 3 ? 1.25f : 0.0f), 1, 2.0f + i * 7};
            BodyId body = world.AddBody(bd);
            ColliderDesc d;
            d.shape = {ShapeType::Capsule, {}, {}, 0.4f, 1.8f, false};
            d.pose.position = bd.position;
            d.body = body;
            runners.push_back({body, world.AddCollider(d), bd.position.z});
        }
    }

    // The runner controller owns forward motion; physics owns height and push-outs.
    void Advance() {
        for (Runner& r : runners) {
            r.z += 0.2f;
            if (r.z > 1990) r.z = 2;
            Body& b = *world.GetBody(r.body);
            // Overwrites whatever the last step did to z, while x and y stay as physics left them.
            b.position.z = r.z;
            // A runner that fell off or was thrown high goes back to height 1, so it stays among
            // the colliders.
            if (b.position.y < -5 || b.position.y > 20) b.position.y = 1;
            // The collider is moved along with its body before the step, so both start it at the
            // same place.
            world.SetColliderPose(r.collider, {b.position, {}, Vec3::One()});
        }
        world.Step(kDt);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Track track;
    for (int i = 0; i < 600; ++i) track.Advance();
    size_t events = 0;
    for (auto _ : state) {
        track.Advance();
        events += track.world.Events().size();
    }
    benchmark::DoNotOptimize(events);
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(events) / state.iterations());
}
BENCHMARK(BM_PhysicsStep);

// The engine re-poses a recycled chunk of 100 colliders 1,000 m ahead, then steps.
void BM_PhysicsStepAfterChunkRecycle(benchmark::State& state) {
    Track track;
    for (int i = 0; i < 600; ++i) track.Advance();
    std::vector<ColliderId> chunk;
    // The ids are written by hand, so they depend on how the world numbers new colliders: counted
    // from 0 in creation order, 20 skips the ground strips.
    for (uint32_t index = 20; index < 120; ++index) chunk.push_back({index, 1});
    float shift = 1000;
    for (auto _ : state) {
        for (ColliderId id : chunk) {
            ColliderPose p = track.world.Desc(id)->pose;
            p.position.z += shift;
            track.world.SetColliderPose(id, p);
        }
        // The block goes 1,000 ahead and comes back on the next iteration, so it never drifts away
        // from the track.
        shift = -shift;
        track.Advance();
    }
}
BENCHMARK(BM_PhysicsStepAfterChunkRecycle);

}  // namespace
