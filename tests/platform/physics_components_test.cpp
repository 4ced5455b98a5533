// Contacts as components see them: both sides told, ends reported once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics_components.h"

namespace sb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes one line per callback, the kind and then the other object's name, such as "enter floor"
// on the runner. Trigger lines start with t. Tests count exact strings, and the order in `seen` is
// the order the callbacks came.
class ContactLog : public Behaviour {
public:
    std::vector<std::string> seen;
    void OnCollisionEnter(const Collision& c) override { seen.push_back("enter " + c.gameObject->name); }
    void OnCollisionStay(const Collision& c) override { seen.push_back("stay " + c.gameObject->name); }
    void OnCollisionExit(const Collision& c) override { seen.push_back("exit " + c.gameObject->name); }
    void OnTriggerEnter(Collider& o) override { seen.push_back("tenter " + o.gameObject().name); }
    void OnTriggerStay(Collider& o) override { seen.push_back("tstay " + o.gameObject().name); }
    void OnTriggerExit(Collider& o) override { seen.push_back("texit " + o.gameObject().name); }
    int Count(const std::string& s) const { return int(std::count(seen.begin(), seen.end(), s)); }
};

// A runner with a Rigidbody above a floor that has only a collider, each with its own log. The
// pointers are borrowed from the engine's scene, so they are good only while World lives and the
// object has not been destroyed.
struct World {
    Engine engine;
    GameObject* floor = nullptr;
    GameObject* runner = nullptr;
    ContactLog* floorLog = nullptr;
    ContactLog* runnerLog = nullptr;
    Rigidbody* body = nullptr;

    World() {
        Scene& s = engine.scene();
        floor = &s.CreateObject("floor");
        floor->AddComponent<BoxCollider>().SetSize({8, 0.33f, 80});
        // The centre is at y -0.33 and half the thickness is 0.165, so the top lies at -0.165. In
        // z the floor runs from 0 to 80.
        floor->transform().SetPosition({0, -0.33f, 40});
        floorLog = &floor->AddComponent<ContactLog>();
        runner = &s.CreateObject("runner");
        // The capsule's half height is 0.885, so it rests with its centre at y 0.72 and has 1.28 m
        // to fall from here.
        runner->transform().SetPosition({0, 2, 5});
        body = &runner->AddComponent<Rigidbody>();
        auto& cap = runner->AddComponent<CapsuleCollider>();
        cap.SetRadius(0.46f);
        cap.SetHeight(1.77f);
        runnerLog = &runner->AddComponent<ContactLog>();
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 1.5 s is 90 frames; plain truncation could
        // lose one when the division lands just under a whole number.
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine.Frame(kFrame);
    }
    // A coin-sized trigger sphere on the floor, 5 m ahead of where the runner settles.
    GameObject& AddCoin() {
        GameObject& coin = engine.scene().CreateObject("coin");
        coin.transform().SetPosition({0, 0.5f, 10});
        auto& sphere = coin.AddComponent<SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetTrigger(true);
        return coin;
    }
    // Carries the runner 24 m forward over two seconds, through the coin.
    void RunThroughTheCoin() {
        // 120 moves of 10/60 m take z from 5 to 25. Capsule and coin overlap while their centres
        // are within 0.46 + 0.5 = 0.96 m in z, about eleven frames, enough for enter, stay and
        // exit.
        for (int i = 0; i < 120; ++i) {
            runner->transform().Translate({0, 0, 10 * kFrame}, Space::World);
            engine.Frame(kFrame);
        }
    }
};

TEST(PhysicsComponents, LandingRestingAndLiftingReportToBothSides) {
    World w;
    w.Run(1.5f);
    ASSERT_EQ(w.runnerLog->Count("enter floor"), 1);
    EXPECT_EQ(w.floorLog->Count("enter runner"), 1);
    EXPECT_GT(w.runnerLog->Count("stay floor"), 20) << "resting keeps reporting every step";
    EXPECT_NEAR(w.runner->transform().position().y, -0.165f + 1.77f / 2, 0.03f) << "stands on the floor top";
    // Without gravity or leftover velocity the lifted runner hangs still, so no second landing can
    // follow the exit.
    w.body->SetUseGravity(false);
    w.body->SetVelocity({});
    w.runner->transform().SetPosition({0, 5, 5});
    w.Run(0.1f);
    EXPECT_EQ(w.runnerLog->Count("exit floor"), 1);
    EXPECT_EQ(w.floorLog->Count("exit runner"), 1);
    EXPECT_EQ(w.runnerLog->seen.back(), "exit floor");
}

TEST(PhysicsComponents, ContactEndsOnceWhenTheOtherSideGoes) {
    enum class Way { DisableCollider, DeactivateObject, RemoveObject };
    for (Way way : {Way::DisableCollider, Way::DeactivateObject, Way::RemoveObject}) {
        // A fresh world for each way, since each one spoils the floor for the next.
        World w;
        w.Run(1.0f);
        ASSERT_EQ(w.runnerLog->Count("enter floor"), 1);
        switch (way) {
            case Way::DisableCollider: w.floor->GetComponent<BoxCollider>()->SetEnabled(false); break;
            case Way::DeactivateObject: w.floor->SetActive(false); break;
            case Way::RemoveObject: w.engine.scene().Destroy(*w.floor); break;
        }
        w.Run(0.5f);
        // Only the runner's log is read, because the floor and its log must not be used after
        // RemoveObject. A resting runner has its centre near 0.72, so a y below 0 shows it fell
        // through.
        EXPECT_EQ(w.runnerLog->Count("exit floor"), 1) << int(way);
        EXPECT_LT(w.runner->transform().position().y, 0.0f) << "nothing holds the runner up any more";
    }
}

TEST(PhysicsComponents, TriggerVolumeAgainstABody) {
    World w;
    auto& coinLog = w.AddCoin().AddComponent<ContactLog>();
    w.Run(1.0f);  // settle on the floor at z 5
    EXPECT_EQ(w.runnerLog->Count("tenter coin"), 0);
    w.RunThroughTheCoin();
    EXPECT_EQ(w.runnerLog->Count("tenter coin"), 1);
    EXPECT_EQ(coinLog.Count("tenter runner"), 1);
    EXPECT_GE(w.runnerLog->Count("tstay coin"), 1);
    EXPECT_EQ(w.runnerLog->Count("texit coin"), 1);
    EXPECT_EQ(w.floorLog->Count("tenter coin"), 0) << "no trigger between two colliders without bodies";
}

class OnlyTouches : public Behaviour {
public:
    int entered = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
};
class OnlyUpdates : public Behaviour {
public:
    void Update() override {}
};
// A handler of a base class below the component counts as the component's own.
class TouchesThroughItsBase : public OnlyTouches {
public:
    void Update() override {}
};
class OnlyStays : public Behaviour {
public:
    int stays = 0;
    void OnCollisionStay(const Collision&) override { ++stays; }
};

// Components with and without contact handlers share one object here, so a component that handles
// nothing must not keep its neighbours from being told.
TEST(PhysicsComponents, ContactsReachComponentsThatHandleThemBesideOnesThatDoNot) {
    World w;
    GameObject& coin = w.AddCoin();
    auto& sphere = *coin.GetComponent<SphereCollider>();
    auto& quiet = coin.AddComponent<OnlyUpdates>();
    auto& touches = coin.AddComponent<OnlyTouches>();
    auto& inherited = coin.AddComponent<TouchesThroughItsBase>();
    auto& stays = w.runner->AddComponent<OnlyStays>();
    EXPECT_FALSE(quiet.hasContactHandlers());
    EXPECT_TRUE(touches.hasContactHandlers());
    EXPECT_TRUE(inherited.hasContactHandlers());
    EXPECT_TRUE(stays.hasContactHandlers());
    EXPECT_FALSE(sphere.hasContactHandlers());
    w.Run(1.0f);
    EXPECT_GT(stays.stays, 20) << "resting on the floor";
    w.RunThroughTheCoin();
    EXPECT_EQ(touches.entered, 1);
    EXPECT_EQ(inherited.entered, 1);
}

TEST(PhysicsComponents, SidewaysMoveIntoABoxIsPushedOut) {
    World w;
    GameObject& wall = w.engine.scene().CreateObject("train");
    wall.AddComponent<BoxCollider>().SetSize({2.3f, 3, 8});
    wall.transform().SetPosition({2.5f, 1.3f, 5});
    w.Run(0.5f);
    // The box's near side is at 2.5 - 1.15 = 1.35, so a capsule of radius 0.46 must stop with its
    // centre at 0.89. Unhindered, 20 m/s for half a second would carry it 10 m.
    w.body->SetVelocity({20, 0, 0});
    w.Run(0.5f);
    float x = w.runner->transform().position().x;
    EXPECT_LE(x, 2.5f - 1.15f - 0.46f + 0.02f) << "pushed back out of the car's side";
    EXPECT_NEAR(w.body->velocity().x, 0, 1e-3) << "velocity into the side removed";
    EXPECT_EQ(w.runnerLog->Count("enter train"), 1);
}

}  // namespace
}  // namespace sb
