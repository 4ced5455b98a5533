// Objects, components, references, templates, removal and scene loads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace sb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Collects log lines for as long as it lives, then puts the earlier sink back. The sink holds
// `this`, so the object must stay where it was built; copying or moving it would leave the sink
// writing to the old one.
struct LogCapture {
    std::vector<std::string> lines;
    LogSink previous;
    LogCapture() { previous = SetLogSink([this](std::string_view l) { lines.emplace_back(l); }); }
    ~LogCapture() { SetLogSink(previous); }
};

class Registered : public Behaviour {
public:
    // Both fields are shared by all engines in the process, so values left by one test are still
    // there in the next.
    inline static Ref<Registered> instance;
    inline static int starts = 0;
    void Start() override {
        // Set in Start, so the field is filled by the first frame after the component is added and
        // not by AddComponent.
        instance = this;
        ++starts;
    }
};

class Walker : public Behaviour {};
class FastWalker final : public Walker {};
class Sleeper final : public Behaviour {};

// A lookup finds each class by its own type: a final class only as itself, a base class in
// whatever derives from it, nothing for a class the object lacks or a component on its way out.
TEST(EngineObjects, GetComponentFindsEachClassAndNothingElse) {
    Engine e;
    GameObject& go = e.scene().CreateObject("mixed");
    Sleeper& sleeper = go.AddComponent<Sleeper>();
    FastWalker& fast = go.AddComponent<FastWalker>();
    GameObject& plain = e.scene().CreateObject("plain");
    Walker& walker = plain.AddComponent<Walker>();
    EXPECT_EQ(go.GetComponent<Sleeper>(), &sleeper);
    EXPECT_EQ(go.GetComponent<FastWalker>(), &fast);
    EXPECT_EQ(go.GetComponent<Walker>(), &fast);
    EXPECT_EQ(plain.GetComponent<Walker>(), &walker);
    EXPECT_EQ(plain.GetComponent<FastWalker>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Sleeper>(), nullptr);
    e.scene().Destroy(sleeper);
    EXPECT_EQ(go.GetComponent<Sleeper>(), nullptr) << "a component being removed is not found";
    EXPECT_EQ(go.GetComponent<FastWalker>(), &fast);
}

TEST(EngineObjects, RegistryFieldGoesFalseWhenItsComponentIsRemoved) {
    Engine engine;
    GameObject& go = engine.scene().CreateObject("manager");
    go.AddComponent<Registered>();
    engine.Frame(kFrame);
    ASSERT_TRUE(Registered::instance);
    engine.scene().Destroy(go);
    EXPECT_TRUE(Registered::instance) << "removal waits for the end of the frame";
    engine.Frame(kFrame);
    EXPECT_FALSE(Registered::instance);
    // Going through a Ref whose target is gone throws instead of reaching freed memory. The cast
    // only discards the result.
    EXPECT_THROW((void)Registered::instance->enabled(), MissingReference);
}

// The two counters sit either side of the line that can throw: `updates` counts handlers entered,
// `finished` those that ran to the end, and the difference is how many were cut short.
class Toucher : public Behaviour {
public:
    Ref<GameObject> target;
    int updates = 0, finished = 0;
    void Update() override {
        ++updates;
        target->SetActive(true);  // throws once the target is gone
        ++finished;
    }
};

TEST(EngineObjects, MissingReferenceStopsOnlyTheHandlerThatHitIt) {
    Engine engine;
    LogCapture log;
    GameObject& victim = engine.scene().CreateObject("victim");
    auto& a = engine.scene().CreateObject("a").AddComponent<Toucher>();
    auto& b = engine.scene().CreateObject("b").AddComponent<Toucher>();
    a.target = victim;
    GameObject& other = engine.scene().CreateObject("other");
    b.target = other;
    engine.Frame(kFrame);
    engine.scene().Destroy(victim);
    engine.Frame(kFrame);  // removal at the end of this frame
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    // Frame one finds the target. Frame two still does, since removal waits for its end. Frames
    // three and four throw, which gives 4 entered, 2 finished and 2 log lines. The handler is
    // called again after its first throw, so a failure does not switch the component off.
    EXPECT_EQ(a.updates, 4);
    EXPECT_EQ(a.finished, 2) << "the rest of the handler is skipped once the target is missing";
    EXPECT_EQ(b.updates, 4);
    EXPECT_EQ(b.finished, 4) << "other components go on";
    ASSERT_EQ(log.lines.size(), 2u) << "one line per stopped handler";
    // The log line names the object whose handler stopped, in single quotes.
    EXPECT_NE(log.lines[0].find("'a'"), std::string::npos);
}

class Lifecycle : public Behaviour {
public:
    // Must point at a live vector before any component of this type wakes, and until the last one
    // is gone. The tests declare their vector before the engine so that it outlasts the engine's
    // teardown.
    inline static std::vector<std::string>* journal = nullptr;
    void Awake() override { journal->push_back(gameObject().name + " awake"); }
    void OnEnable() override { journal->push_back(gameObject().name + " enable"); }
    void Start() override { journal->push_back(gameObject().name + " start"); }
    void OnDisable() override { journal->push_back(gameObject().name + " disable"); }
    void OnDestroy() override { journal->push_back(gameObject().name + " destroy"); }
};

TEST(EngineObjects, InactiveObjectsWakeOnFirstActivation) {
    std::vector<std::string> j;
    Lifecycle::journal = &j;
    Engine engine;
    GameObject& go = engine.scene().CreateObject("x");
    // Deactivation comes before AddComponent, which on an active object would wake the component
    // at once.
    go.SetActive(false);
    go.AddComponent<Lifecycle>();
    engine.Frame(kFrame);
    EXPECT_TRUE(j.empty());
    go.SetActive(true);
    engine.Frame(kFrame);
    // OnDisable is told here, so the removal that follows adds only destroy and disable appears
    // once in the journal.
    go.SetActive(false);
    engine.scene().Destroy(go);
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"x awake", "x enable", "x start", "x disable", "x destroy"}));
}

// The order a tree goes in: children before their parent, each object's components last
// added first, each told OnDisable then OnDestroy; a component that never woke is not told.
class Tagged : public Behaviour {
public:
    // Entries use a label and not the object's name, because one object carries two of these
    // components and they must be told apart.
    explicit Tagged(std::string n) : label(std::move(n)) {}
    std::string label;
    inline static std::vector<std::string>* journal = nullptr;
    void OnDisable() override { journal->push_back(label + " disable"); }
    void OnDestroy() override { journal->push_back(label + " destroy"); }
};

TEST(EngineObjects, RemovalGoesChildrenFirstAndComponentsInReverse) {
    std::vector<std::string> j;
    Tagged::journal = &j;
    Engine engine;
    GameObject& parent = engine.scene().CreateObject("parent");
    parent.AddComponent<Tagged>("p1");
    parent.AddComponent<Tagged>("p2");
    GameObject& first = engine.scene().CreateObject("first", &parent.transform());
    first.AddComponent<Tagged>("a");
    GameObject& second = engine.scene().CreateObject("second", &parent.transform());
    second.AddComponent<Tagged>("b");
    GameObject& asleep = engine.scene().CreateObject("asleep", &second.transform());
    // It has to be inactive before its component is added; otherwise the component would wake and
    // be told of its removal.
    asleep.SetActive(false);
    asleep.AddComponent<Tagged>("never woke");
    engine.Frame(kFrame);
    engine.scene().Destroy(parent);
    EXPECT_TRUE(j.empty());  // nothing goes before the frame's end
    engine.Frame(kFrame);
    // The later sibling goes first, so b comes before a. The sleeping child under `second` goes
    // without an entry, and the parent follows with p2 before p1.
    EXPECT_EQ(j, (std::vector<std::string>{"b disable", "b destroy", "a disable", "a destroy", "p2 disable",
                                           "p2 destroy", "p1 disable", "p1 destroy"}));
}

TEST(EngineObjects, AComponentAddedDuringUpdateStartsNextFrame) {
    class Adder : public Behaviour {
    public:
        void Update() override {
            // `added` limits this to one new component. Awake and OnEnable run inside the call,
            // but Start is left for the next frame even though this frame is still in progress.
            if (!added) added = &gameObject().AddComponent<Lifecycle>();
        }
        Lifecycle* added = nullptr;
    };
    std::vector<std::string> j;
    Lifecycle::journal = &j;
    Engine engine;
    engine.scene().CreateObject("host").AddComponent<Adder>();
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"host awake", "host enable"}));
    engine.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"host awake", "host enable", "host start"}));
}

TEST(EngineObjects, TemplatesCopyWithCloneNames) {
    std::vector<std::string> j;
    Lifecycle::journal = &j;
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& templ = scene.CreateObject("coin");
    templ.SetActive(false);
    // Instantiate makes the copy by running this function. The template itself has no child, tag
    // or component, and is inactive, yet the copy has all three and is awake.
    templ.blueprint = [](Scene& s) -> GameObject& {
        GameObject& root = s.CreateObject("coin");
        root.tag = "coin";
        GameObject& child = s.CreateObject("Coincon", &root.transform());
        // The child gets its component before the root does, and the copies wake in that same
        // order.
        child.AddComponent<Lifecycle>();
        root.AddComponent<Lifecycle>();
        return root;
    };
    // The position goes to the root. The child has no offset of its own, so it reports the same
    // world position.
    GameObject& copy = scene.Instantiate(templ, Vec3{0, 0.5f, 40});
    EXPECT_EQ(copy.name, "coin(Clone)");
    EXPECT_EQ(copy.tag, "coin");
    EXPECT_EQ(copy.transform().position(), (Vec3{0, 0.5f, 40}));
    ASSERT_NE(copy.FindChild("Coincon"), nullptr);
    EXPECT_EQ(copy.FindChild("Coincon")->transform().position(), (Vec3{0, 0.5f, 40}));
    // Awake runs once the whole copy exists, under its clone name.
    EXPECT_EQ(j, (std::vector<std::string>{"Coincon awake", "Coincon enable", "coin(Clone) awake", "coin(Clone) enable"}));
    // A copy can itself be copied, and each copy adds another suffix. This comes after the journal
    // check because it wakes two more components.
    EXPECT_EQ(scene.Instantiate(copy).name, "coin(Clone)(Clone)");
    GameObject plain(scene, "plain");
    // An object without a blueprint cannot be copied, and the attempt throws.
    EXPECT_THROW(scene.Instantiate(plain), MissingReference);
}

TEST(EngineObjects, RemovalTakesEffectAtTheEndOfTheFrame) {
    class Remover : public Behaviour {
    public:
        bool foundDuring = false;
        void Update() override {
            if (GameObject* g = engine().scene().Find("doomed")) {
                engine().scene().Destroy(*g);
                // Looked up again right after Destroy: the object can still be found for the rest
                // of the frame.
                foundDuring = engine().scene().Find("doomed") != nullptr;
            }
        }
    };
    Engine engine;
    engine.scene().CreateObject("doomed");
    auto& r = engine.scene().CreateObject("remover").AddComponent<Remover>();
    engine.Frame(kFrame);
    EXPECT_TRUE(r.foundDuring);
    EXPECT_EQ(engine.scene().FindAny("doomed"), nullptr);
}

TEST(EngineObjects, SceneLoadRebuildsObjectsAndKeepsSharedFields) {
    Engine engine;
    int builds = 0;
    // The builder runs once for each load, so `builds` counts loads while `starts` counts the
    // components that reached Start.
    engine.RegisterScene("mainlv", [&](Scene& s) {
        ++builds;
        s.CreateObject("manager").AddComponent<Registered>();
    });
    // The counter is static and may hold starts from earlier tests.
    Registered::starts = 0;
    engine.LoadScene("mainlv");
    engine.Frame(kFrame);
    // A separate handle on the first instance is needed because the second one overwrites the
    // shared field in its Start; only this copy can show that the old component has gone.
    Ref<Registered> first = Registered::instance;
    ASSERT_TRUE(first);
    engine.LoadScene("mainlv");  // outside a frame: at once
    engine.Frame(kFrame);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first) << "the old instance is gone";
    EXPECT_TRUE(Registered::instance) << "the new one registered itself";
    EXPECT_EQ(Registered::starts, 2);
}

TEST(EngineObjects, TransformHierarchyComposesAndFinds) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject& root = s.CreateObject("root");
    GameObject& mid = s.CreateObject("mid", &root.transform());
    GameObject& leaf = s.CreateObject("leaf", &mid.transform());
    root.transform().SetPosition({0, 0, 10});
    root.transform().SetEulerAngles({0, 90, 0});
    mid.transform().SetLocalPosition({0, 0, 2});
    // Yaw 90 turns the local offset (0, 0, 2) into (2, 0, 0). Adding the root's (0, 0, 10) gives
    // (2, 0, 10), and the leaf has no offset of its own.
    EXPECT_NEAR(leaf.transform().position().x, 2, 1e-5);
    EXPECT_NEAR(leaf.transform().position().z, 10, 1e-5);
    // FindChild follows a path that starts at the direct children, so the leaf needs "mid/leaf"
    // and its bare name finds nothing. FindDeep searches further down by name.
    EXPECT_EQ(root.FindChild("mid/leaf"), &leaf);
    EXPECT_EQ(root.FindDeep("leaf"), &leaf);
    EXPECT_EQ(root.FindChild("leaf"), nullptr);
    // With true, the leaf keeps its world position as it leaves its parent. It then counts as a
    // second root.
    leaf.transform().SetParent(nullptr, true);
    EXPECT_NEAR(leaf.transform().position().x, 2, 1e-5);
    EXPECT_EQ(s.roots().size(), 2u);
}

TEST(EngineObjects, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {21, 0, 0}};
    for (Vec3 e : cases) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        Quat a = Quat::Euler(e), b = Quat::Euler(back);
        // Rotations are compared, not angles, since different angles can describe the same turn. A
        // quaternion and its negative are also the same rotation, hence the absolute value: 1
        // means equal.
        float dot = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
        EXPECT_NEAR(dot, 1.0f, 1e-4) << e.x << " " << e.y << " " << e.z;
    }
    EXPECT_NEAR((Quat::Euler(0, 90, 0) * Vec3::Forward()).x, 1.0f, 1e-5) << "yaw 90 turns +z to +x";
}

// Euler angles are turns about y, then x, then z; the same turns made one by one give the very
// same bits, zero angles and signed zeros included.
TEST(EngineObjects, EulerIsTheProductOfItsThreeTurns) {
    const Vec3 cases[] = {{0, 0, 0},    {0, 2.5f, 0},  {-0.0f, 0, -0.0f}, {0, -0.0f, 0},   {10, 20, 30},
                          {-75, 0, 0},  {0, 0, 0.83f}, {350, 45, 5},      {1e-30f, 0, 0}, {0, 720, -540},
                          {90, 90, 90}, {-5, 8, 0},    {180, 0, 180}};
    // Compares bits, because == treats 0.0 and -0.0 as equal.
    auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (Vec3 e : cases) {
        const Quat fast = Quat::Euler(e);
        // Quaternion products do not commute, and float rounding depends on grouping, so both the
        // order of the factors and the left-to-right evaluation matter for a match to the bit.
        const Quat slow = Quat::AngleAxis(e.y, Vec3::Up()) * Quat::AngleAxis(e.x, Vec3::Right()) *
                          Quat::AngleAxis(e.z, Vec3::Forward());
        EXPECT_TRUE(same(fast.w, slow.w) && same(fast.x, slow.x) && same(fast.y, slow.y) && same(fast.z, slow.z))
            << e.x << " " << e.y << " " << e.z;
    }
}

}  // namespace
}  // namespace sb
