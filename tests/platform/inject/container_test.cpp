/*
 * Checks how scene loads, containers, pools and signals work together, by having small components
 * write words into one shared diary. The diary is bound in the project container, so it outlives
 * the scenes, while an installer in the party scene binds the bell anew at each load. Guests
 * receive both through Construct, and the order of the words then shows the order of injection,
 * lifecycle calls and load events.
 */
#include "platform/content/fields.h"
#include "platform/inject/installer.h"
#include "platform/inject/memory_pool.h"
#include "platform/inject/object_pool.h"
#include "platform/inject/signal_bus.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

struct Diary {
    std::string text;
};

struct IBell {
    virtual ~IBell() = default;
};

struct Bell : IBell, IStartUp {
    Bell(Diary& diary, Scenes&) : diary(diary) { diary.text += "construct "; }
    void Initialize() override { diary.text += "initialize "; }
    Diary& diary;
};

struct Guest : Component {
    // The seat is a pointer because it is optional: without an extra argument it arrives null and
    // the seat becomes 0.
    void Construct(Diary& sharedDiary, IBell& sharedBell, const int* seatNumber) {
        diary = &sharedDiary;
        bell = &sharedBell;
        seat = seatNumber ? *seatNumber : 0;
        diary->text += "inject ";
    }
    void Awake() override { diary->text += "awake "; }
    void Start() override { diary->text += "start "; }
    void OnDestroy() override { diary->text += "end "; }

    Diary* diary = nullptr;
    IBell* bell = nullptr;
    int seat = 0;
};

struct BellInstaller : Installer {
    void InstallBindings(Container& container) override { container.BindNew<Bell, IBell>(); }
};

struct Redirect : Component {
    void Awake() override { Use<Scenes>().Load("party"); }
};

struct Injection : WorldTest {
    Injection() : WorldTest([](TypeRegistry& types) { types.Add<Guest, BellInstaller, Redirect>(); }) {
        content.Define("guest", "{name: Guest, components: {Guest: {}}}");
        content.Define("party", R"(
children:
  - {name: Context, components: {Context: {installers: [.]}, BellInstaller: {}}}
  - {from: guest}
  - {from: guest, active: false}
)");
    }

    Diary& diary = scenes.ProjectContainer().Bind(scenes.ProjectContainer().Make<Diary>());
};

TEST_F(Injection, ASceneLoadGoesThroughItsStepsInOrder) {
    LoadScene("party");
    diary.text.clear();
    Scope owner;
    scenes.Load("party")->Completed.Add(&owner, [&] { diary.text += "done "; });
    RunFrames();
    // The old active guest ends before the new bell is built. Both new guests are injected, but
    // the inactive one does not wake or start, so awake and start appear once. Completion comes
    // before initialize and start.
    EXPECT_EQ(diary.text, "end construct inject inject awake done initialize start ");
    EXPECT_EQ(At("Guest").Get<Guest>().bell, &scenes.SceneContainer().Resolve<Bell>());
}

TEST_F(Injection, ALoadEndsPendingCallsAndMayAskForAnother) {
    content.Define("detour", "children: [{components: {Redirect: {}}}]");
    LoadScene("party");
    // Due after 0.1 seconds, well within the second that runs below, so it fails the test if it
    // outlives its guest.
    At("Guest").Get<Guest>().CallAfter(0.1f, [] { ADD_FAILURE(); });
    const Ref<Object> kept = world.Create("Kept");
    kept->KeepAcrossScenes();
    const Ref<Object> old = At("Guest");

    // Redirect asks for party from its Awake, while detour is still being loaded, so party ends up
    // as the active scene.
    scenes.Load("detour");
    Run(1);
    EXPECT_EQ(scenes.ActiveName(), "party");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
}

TEST_F(Injection, AHeldOrFailedLoadLeavesTheOldSceneRunning) {
    LoadScene("party");
    const Ref<Object> guest = At("Guest");
    const auto failed = scenes.Load("nowhere");
    const auto held = scenes.Load("party");
    // Held before a frame runs, the load waits at 0.9 and the old guest lives on until the hold is
    // lifted.
    held->SetHeld(true);
    RunFrames(5);
    EXPECT_TRUE(failed->HasFailed());
    EXPECT_EQ(TakeErrors(), "There is no scene nowhere\n");
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    EXPECT_TRUE(guest);
    held->SetHeld(false);
    RunFrames();
    EXPECT_FALSE(guest);
}

TEST_F(Injection, CopiesTakeExtrasAndReportWhatIsNotBound) {
    // No scene with an installer is loaded yet, so IBell has no binding. Being inactive does not
    // spare the object from injection.
    Make("{name: Early, active: false, components: {Guest: {}}}");
    EXPECT_EQ(TakeErrors(), "Early (Guest): Nothing is bound to IBell\n");
    LoadScene("party");
    EXPECT_EQ(scenes.SceneContainer().Instantiate(content.GetTemplate<Guest>("guest"), {}, 7).seat, 7);
}

TEST_F(Injection, PoolsReuseGrowAndSurviveTheLossOfAnItem) {
    LoadScene("party");
    Container& container = scenes.SceneContainer();
    BindMemoryPool<MemoryPool<Guest>>(container, content.GetTemplate<Guest>("guest"), 1, "Guests");
    auto& guests = container.Resolve<MemoryPool<Guest>>();
    Guest& first = guests.Spawn();
    // The pool starts with one guest, so this Spawn has to grow it, and the added guest must be
    // injected too.
    EXPECT_TRUE(guests.Spawn().bell);
    guests.Despawn(first);
    EXPECT_FALSE(first.GetObject().IsActive());
    EXPECT_THROW(guests.Despawn(first), std::logic_error);
    EXPECT_EQ(&guests.Spawn(), &first);

    content.Define("crowd", "{asset: ObjectPool, template: guest, size: 1}");
    auto& crowd = content.GetAsset<ObjectPool>("crowd");
    crowd.Initialize(container);
    Object& one = crowd.Get({1, 2}, 0);
    crowd.Release(one);
    // A second release must not store the object twice, or the next two Get calls would both hand
    // out the same one.
    crowd.Release(one);
    EXPECT_EQ(&crowd.Get({3, 4}, 0), &one);
    EXPECT_TRUE(Near(one.Position(), {3, 4}));
    Object& two = crowd.Get({}, 0);
    EXPECT_NE(&two, &one);
    crowd.Release(two);
    // Destroyed while it waits in the pool, so the next Get must not hand it out.
    two.DestroyNow();
    EXPECT_TRUE(crowd.Get({}, 0).IsActive());
}

TEST(Signals, ReachTheirSubscribersOnceDeclared) {
    struct Scored {
        int points;
    };
    SignalBus bus;
    EXPECT_THROW(bus.Fire(Scored{1}), std::logic_error);
    bus.Declare<Scored>();
    Scope owner;
    int total = 0;
    bus.Subscribe<Scored>(&owner, [&](const Scored& signal) { total += signal.points; });
    bus.Fire(Scored{3});
    bus.Unsubscribe<Scored>(&owner);
    bus.Fire(Scored{4});
    EXPECT_EQ(total, 3);
}

}  // namespace
}  // namespace tumbleyard
