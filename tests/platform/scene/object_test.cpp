/*
 * Follows objects through creation, activation, parenting and destruction, and checks fixed steps
 * and events beside them. Witness components append each callback to one string owned by the
 * fixture, so a test can compare the order of calls across objects as plain text. A witness can
 * also run a test's action within a chosen callback, to destroy its tree or throw in the middle of
 * a frame.
 */
#include "platform/scene/hierarchy.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

// Writes its callbacks into a shared story, and runs a test's own code in one of them.
struct Witness : Component {
    void Tell(const std::string& what) {
        *story += GetObject().Name() + "." + what + " ";
        // Comes after the entry is written and is the last step, since the action may destroy this
        // very witness. An empty trigger matches no callback.
        if (what == trigger) action();
    }
    void Awake() override { Tell("Awake"); }
    void OnEnable() override { Tell("On"); }
    void Start() override { Tell("Start"); }
    void Update() override { Tell("Update"); }
    void OnDisable() override { Tell("Off"); }
    void OnDestroy() override { Tell("End"); }

    std::string* story = nullptr;
    std::string trigger;
    std::function<void()> action;
};

struct Objects : WorldTest {
    // The witnesses write to the story while they are destroyed, so the scene has to go before
    // that member does.
    ~Objects() override { world.Objects().DestroyScene(); }

    Witness& AddWitness(Object& object) {
        // The pointer is set while the component is being added, because the callbacks follow it
        // without a check for null.
        return object.Add<Witness>([&](Witness& witness) { witness.story = &story; });
    }
    Object& Hidden(const std::string& name) {
        Object& object = world.Create(name);
        object.SetActive(false);
        return object;
    }
    std::string TakeStory() { return std::exchange(story, {}); }

    std::string story;
};

TEST_F(Objects, ComponentsGoThroughTheirLifeInOrder) {
    Object& a = Hidden("a");
    AddWitness(a);
    AddWitness(world.Create("b", &a)).SetEnabled(false);
    RunFrames();
    EXPECT_EQ(TakeStory(), "");

    a.SetActive(true);
    RunFrames(2);
    // The disabled witness on b is woken with its tree but is neither enabled nor started.
    EXPECT_EQ(TakeStory(), "a.Awake a.On b.Awake a.Start a.Update a.Update ");

    a.SetActive(false);
    a.SetActive(true);
    const Ref<Object> handle = a;
    a.Destroy();
    EXPECT_TRUE(handle);
    RunFrames();
    // Start does not come a second time. Destroy waits for the frame, so a still gets an update,
    // and the parent's callbacks come before the child's.
    EXPECT_EQ(TakeStory(), "a.Off a.On a.Update a.Off a.End b.End ");
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Name(), std::logic_error);
}

TEST_F(Objects, AnyCallbackMayDestroyItsOwnTree) {
    for (const char* callback : {"Awake", "On", "Start", "Update", "Off", "End"}) {
        SCOPED_TRACE(callback);
        Object& parent = Hidden("p");
        Witness& witness = AddWitness(world.Create("c", &parent));
        AddWitness(world.Create("d", &parent));
        witness.trigger = callback;
        witness.action = [&] { parent.DestroyNow(); };
        const Ref<Object> child = witness.GetObject();
        parent.SetActive(true);
        RunFrames();
        // "Off" and "End" do not occur by themselves in the frame above, so the tree is still
        // alive then. Destroying the child sets them off, and the action destroys the parent in
        // the middle of that.
        if (child) child->DestroyNow();
        RunFrames();

        EXPECT_EQ(world.Objects().Count(), 0u);
        const std::string told = TakeStory();
        EXPECT_NE(told.find("c.End"), std::string::npos);
        // The first and the last find agree, so the end was told exactly once.
        EXPECT_EQ(told.find("c.End"), told.rfind("c.End"));
    }
}

TEST_F(Objects, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    Witness& thrower = AddWitness(world.Create("Arm", &world.Create("Body")));
    thrower.trigger = "Update";
    thrower.action = [] { throw std::runtime_error("ouch"); };
    AddWitness(world.Create("next"));
    RunFrames();
    EXPECT_EQ(TakeErrors(), "Body/Arm (Witness): ouch\n");
    EXPECT_TRUE(Mentions(story, "next.Update"));
}

TEST_F(Objects, TransformsComposeThroughMirrors) {
    struct Case {
        Vec2 scale;
        Vec3 angles;
        Vec2 position;
        float rotation;
    };
    // The first case doubles {1, 0} and turns it by 90 degrees to {0, 2}, then adds the parent's
    // {10, 0}. Half a turn around the y axis must give the same result as a scale of -1 in x.
    for (const Case& test : {Case{{2, 2}, {0, 0, 90}, {10, 2}, 120}, Case{{-1, 1}, {0, 0, 0}, {9, 0}, -30},
                             Case{{1, 1}, {0, 180, 0}, {9, 0}, -30}, Case{{1, 1}, {180, 0, 90}, {10, -1}, -120}}) {
        Object& parent = world.Create("parent");
        Object& child = world.Create("child", &parent);
        child.SetLocalPose({1, 0}, 30);
        EXPECT_TRUE(Near(child.Position(), {1, 0}));
        parent.SetPosition({10, 0});
        parent.SetLocalScale(test.scale);
        parent.SetLocalAngles(test.angles);
        EXPECT_TRUE(Near(child.Position(), test.position));
        EXPECT_NEAR(child.Rotation(), test.rotation, 1e-3);

        const Vec2 corner = child.ToWorld({1, 2});
        // Leaving and rejoining the parent must keep the place in the world, so the local pose
        // comes back as {1, 0} and 30 degrees, even through a mirror.
        child.SetParent(nullptr);
        EXPECT_TRUE(Near(child.ToWorld({1, 2}), corner));
        child.SetParent(&parent);
        EXPECT_TRUE(Near(child.LocalPosition(), {1, 0}));
        EXPECT_NEAR(child.LocalRotation(), 30, 1e-3);
        EXPECT_THROW(parent.SetParent(&child), std::logic_error);
    }
}

TEST_F(Objects, FixedStepsFollowGameTimeWithCappedCatchUp) {
    Scope counter;
    int steps = 0;
    world.On(Phase::FixedUpdate).Add(&counter, [&] { ++steps; });
    Run(2);
    EXPECT_EQ(std::exchange(steps, 0), 100);
    world.RunFrame(30);
    // Thirty seconds would need 1500 steps of 0.02. A single frame makes up for 5 at most and
    // drops the rest.
    EXPECT_EQ(std::exchange(steps, 0), 5);
    world.Time().SetScale(0);
    Run(1);
    EXPECT_EQ(steps, 0);
}

TEST(Events, MayChangeOrEndWhileBeingRaised) {
    auto event = std::make_unique<Event<int>>();
    Scope first, removed, ended, late, last;
    std::string calls;
    event->Add(&first, [&](int value) {
        calls += "first" + std::to_string(value);
        event->Remove(&removed);
        ended.Reset();
        event->Add(&late, [&] { calls += " late"; });
        // Comes last, as the lines above still need the event. The raise under way must outlive it
        // and reach the last handler, without calling the one just added.
        event.reset();
    });
    event->Add(&removed, [&] { calls += " removed"; });
    event->Add(&ended, [&] { calls += " ended"; });
    event->Add(&last, [&] { calls += " last"; });
    event->Raise(7);
    EXPECT_EQ(calls, "first7 last");
}

TEST(Events, RemoveTellsAnOwnersMethodsApart) {
    struct Counter : Tracked {
        void One() { total += 1; }
        void Many(int amount) { total += amount; }
        int total = 0;
    } counter;
    Event<int> event;
    event.Add(&counter, &Counter::One);
    event.Add(&counter, &Counter::Many);
    event.Remove(&counter, &Counter::One);
    event.Raise(10);
    // With both methods still attached the total would be 11, and with both removed it would be 0.
    EXPECT_EQ(counter.total, 10);
}

}  // namespace
}  // namespace tumbleyard
