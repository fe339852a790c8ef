/*
 * Tests the helpers that game modes share: object pools, installer shorthands, a scene's collision
 * matrix, ragdolls, the coroutine runner, small value extensions and the audio service. The
 * ModeHelpersTest constructor registers the test types and templates and then launches the
 * project, so its tests start with a built container. AudioServiceTest builds on that with a
 * TestAudio bound in the scene container. Time moves only when a test calls Run, RunFrames or
 * RunUntil, which is why checks can sit just before and just after a deadline.
 */
#include "core/audio/state_audio_player.h"
#include "core/composition/mono_installer_extension.h"
#include "core/composition/objects_pool.h"
#include "core/extensions/coroutine_extension.h"
#include "core/extensions/data_extensions.h"
#include "core/extensions/vector_extensions.h"
#include "core/physics/ragdoll_service.h"
#include "core/physics/scene_physics.h"
#include "core_test.h"
#include "platform/audio/audio.h"
#include "platform/inject/installer.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Core {
namespace {

// Counts its initializations and mirrors Activate and Deactivate in its object's active state, so
// a test can read from outside what a pool did to it.
struct Pebble : Component, IInitializable, IActivable {
    void Initialize() override { ++initialized; }
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }
    int initialized = 0;
};
struct PebblePool : ObjectsPool<Pebble> {};

// Uses both shorthands: it binds the Pebble on its own object as IActivable, collecting it in
// initializables on the way, and builds a pool of 4 from the "pebble" template.
struct PebbleInstaller : Installer {
    void InstallBindings(Container& container) override {
        MonoInstallerExtension::BuildInstance<IActivable>(container, GetObject().Get<Pebble>(), initializables);
        MonoInstallerExtension::BuildPool<Pebble, MemoryPool<Pebble>>(container,
                                                                      Use<Content>().GetTemplate<Pebble>("pebble"), 4);
    }
    std::vector<IInitializable*> initializables;
};

// Unlisted does have a TestSound in the audio fixture, but on an inactive object, and playing it
// is expected to throw.
enum class Noise { Single, Triple, Unlisted };
enum class Tune { First, Second };
struct TestAudio : AudioService<Noise, Tune> {};
struct TestSound : Sound<Noise> {};
struct TestMusic : Music<Tune> {};
struct TestLinker : AudioAnimationLinker<Noise, Tune> {};
struct TestStatePlayer : StateAudioPlayer<Noise, Tune> {};

class ModeHelpersTest : public CoreTest {
protected:
    ModeHelpersTest() {
        content.Types()
            .Add<Pebble, PebblePool, PebbleInstaller, TestAudio, TestSound, TestMusic, TestLinker, TestStatePlayer>();
        content.Define("pebble", "{name: Pebble, components: {Pebble: {}}}");
        content.Define("empty", "children: []");
        Launch();
    }
};

TEST_F(ModeHelpersTest, APoolGrowsByItsCapacityAndQueuesAnItemOnce) {
    auto& pool = Make("components: {PebblePool: {capacity: 2, objectPrefabs: [pebble]}}").Get<PebblePool>();
    pool.Initialize();
    Pebble& first = pool.Pop();
    EXPECT_TRUE(first.GetObject().IsActive());
    EXPECT_EQ(first.initialized, 1);

    pool.Push(first);
    pool.Push(first);
    EXPECT_FALSE(first.GetObject().IsActive());
    // The second Push must not queue first again. The queue holds the other Pebble and then first,
    // so two pops empty it with 2 children still there, and the third pop grows the pool by its
    // capacity to 4.
    EXPECT_NE(&pool.Pop(), &first);
    EXPECT_EQ(&pool.Pop(), &first);
    EXPECT_EQ(pool.GetObject().Children().size(), 2);
    EXPECT_NE(&pool.Pop(), &first);
    EXPECT_EQ(pool.GetObject().Children().size(), 4);
}

TEST_F(ModeHelpersTest, InstallerShorthandsBindListAndFill) {
    content.Define(
        "scene",
        "children: [{name: Setup, components: {Context: {installers: [.]}, PebbleInstaller: {}, Pebble: {}}}]");
    LoadScene("scene");
    auto& pebble = At("Setup").Get<Pebble>();
    EXPECT_EQ(&Service<IActivable>(), &pebble);
    EXPECT_EQ(At("Setup").Get<PebbleInstaller>().initializables, std::vector<IInitializable*>{&pebble});
    // The scene declares no such object: BuildPool makes it, already filled with its 4 items.
    EXPECT_EQ(At("PebblePool").Children().size(), 4);
}

TEST_F(ModeHelpersTest, AScenesCollisionMatrixEndsWithIt) {
    auto& physics = world.Get<Physics>();
    world.Layers().Set(29, "Rock");
    world.Layers().Set(30, "Ghost");
    // Turned off outside the preset, so that the checks after the scene change can tell a return
    // to the earlier matrix from a reset that lets all layers collide.
    physics.SetLayersCollide(29, 29, false);
    Make("components: {ScenePhysics: {preset: {cache: [{layer1: Ghost, layer2: Rock, state: false}]}}}")
        .Get<ScenePhysics>()
        .Initialize();
    EXPECT_FALSE(physics.LayersCollide(29, 30));
    EXPECT_FALSE(physics.LayersCollide(29, 29));
    EXPECT_TRUE(physics.LayersCollide(30, 30));

    LoadScene("empty");
    EXPECT_TRUE(physics.LayersCollide(29, 30));
    EXPECT_FALSE(physics.LayersCollide(29, 29));
}

TEST_F(ModeHelpersTest, ARagdollFallsOnlyWhilePhysical) {
    Object& doll = Make(R"(
components:
  Animator: {graph: {states: {idle: {}}}}
  RagdollService: {animator: ., bodies: [Limb]}
children: [{name: Limb, components: {Rigidbody: {}}}])");
    doll.Get<RagdollService>().Initialize();
    Run(0.5f);
    EXPECT_EQ(At("Limb").Position().y, 0);
    doll.Get<RagdollService>().SetPhysical(true);
    Run(0.5f);
    // Half a second of free fall at 9.81 would cover about 1.2 units, so the limit of -1 leaves a
    // little room.
    EXPECT_LT(At("Limb").Position().y, -1);
    EXPECT_FALSE(doll.Get<Animator>().IsEnabled());
}

// Counts only after a wait has ended, so a routine that is replaced before its first frame comes
// leaves the count at 0.
Routine CountFrames(int* count) {
    for (;; ++*count) co_await NextFrame();
}

TEST_F(ModeHelpersTest, TheSharedRunnerReplacesARoutineAndComesBackAfterItsScene) {
    int first = 0;
    int second = 0;
    TaskHandle handle;
    CoroutineExtension::PlayOnRunner(world, CountFrames(&first), handle);
    // Sharing the handle is what makes this routine replace the first one, whose count therefore
    // stays at 0.
    CoroutineExtension::PlayOnRunner(world, CountFrames(&second), handle);
    RunFrames(3);
    EXPECT_EQ(first, 0);
    EXPECT_GT(second, 0);

    LoadScene("empty");
    EXPECT_FALSE(handle.IsRunning());
    // The runner went with the old scene, so this call has to work without it, and with a handle
    // that has already been used.
    CoroutineExtension::PlayOnRunner(world, CountFrames(&first), handle);
    RunFrames(3);
    EXPECT_GT(first, 0);
}

TEST(ExtensionsTest, WorkOnCopies) {
    using namespace VectorExtensions;
    EXPECT_EQ(AddY(SetX(Vec2(1, 2), 5), 1), Vec2(5, 3));
    // The second point is (4, 1, 5), so the squared distance from (1, 1, 1) is 9 + 0 + 16 = 25.
    EXPECT_EQ(DataExtensions::SqrMagnitudeTo(Vec3(1), AddZ(AddX(Vec3(1), 3), 4)), 25);
    const std::map<std::string, int> record{{"coins", 3}};
    EXPECT_EQ((DataExtensions::ToDeserialized<std::map<std::string, int>>(DataExtensions::ToJson(record))), record);
}

class AudioServiceTest : public ModeHelpersTest {
protected:
    AudioServiceTest() {
        scenes.SceneContainer().BindAs<AudioService<Noise, Tune>>(audio);
        audio.Initialize();
    }

    // Initialized after the base constructor has registered the types and launched, and before the
    // constructor body uses it. The three sources below must stay declared after it, because they
    // look up objects that this Make creates.
    TestAudio& audio = Make(R"(
components: {AudioSource: {loop: true}, TestAudio: {soundsTransform: ., musicsTransform: .}}
children:
  - {name: Single, components: {AudioSource: {}, TestSound: {type: Single, variants: [core/sounds/win]}}}
  - name: Triple
    components: {AudioSource: {}, TestSound: {type: Triple, variants: [core/sounds/click, core/sounds/pop, core/sounds/coin]}}
  - {active: false, components: {AudioSource: {}, TestSound: {type: Unlisted, variants: [core/sounds/pop]}}}
  - {components: {TestMusic#1: {type: First, audioClip: core/sounds/win}, TestMusic#2: {type: Second, audioClip: core/music/hub}}})")
                           .Get<TestAudio>();
    AudioSource& single = At("Single").Get<AudioSource>();
    AudioSource& triple = At("Triple").Get<AudioSource>();
    AudioSource& music = audio.GetObject().Get<AudioSource>();
};

TEST_F(AudioServiceTest, VariantsTakeTurnsAlsoInALoop) {
    // The list is click, pop, coin, yet the first play gives pop: the turn moves on before a play,
    // not after it.
    for (const char* clip : {"pop", "coin", "click", "pop"}) {
        audio.PlaySound(Noise::Triple);
        EXPECT_EQ(triple.Clip()->Id(), std::string("core/sounds/") + clip);
    }
    audio.PlaySoundLooped(Noise::Triple);
    // The loop started with coin, the next in turn. Running just past its length brings click, so
    // a loop changes variant each time round instead of repeating one clip.
    Run(triple.Clip()->Length() + 0.03f);
    EXPECT_EQ(triple.Clip()->Id(), "core/sounds/click");
    Run(5);
    EXPECT_TRUE(triple.IsPlaying());

    // A plain play also ends the loop, so after five seconds the source is silent.
    audio.PlaySound(Noise::Triple);
    Run(5);
    EXPECT_FALSE(triple.IsPlaying());
    EXPECT_THROW(audio.PlaySound(Noise::Unlisted), std::logic_error);
}

TEST_F(AudioServiceTest, ADelayedPlaySurvivesAnotherPlayButNotAStop) {
    audio.PlaySound(Noise::Single, 10);
    audio.PlaySound(Noise::Single);
    // By 9.9 seconds the immediate play has run out and the delayed one is not yet due. At 10.1
    // seconds the delayed one is heard, so the second call did not cancel it.
    Run(9.9f);
    EXPECT_FALSE(single.IsPlaying());
    Run(0.2f);
    EXPECT_TRUE(single.IsPlaying());

    audio.PlaySound(Noise::Single, 0.5f);
    audio.StopAllSounds();
    EXPECT_FALSE(RunUntil([&] { return single.IsPlaying(); }, 1));
}

TEST_F(AudioServiceTest, TheSwitchesMuteTheServiceAndTheGroupsWithoutStoppingAnything) {
    audio.PlayMusic(Tune::First);
    audio.PlayMusic(Tune::Second);
    audio.PlaySoundLooped(Noise::Single);
    EXPECT_EQ(music.Clip()->Id(), "core/music/hub");

    // Music and sounds are switched in opposite directions in each pass, so a switch wired to the
    // wrong group would show. Both sources loop, and must still be playing after the five seconds.
    for (const bool musicIsOn : {false, true}) {
        Service<GameSettingsService>().SwitchMusic(musicIsOn);
        Service<GameSettingsService>().SwitchSounds(!musicIsOn);
        Run(5);
        EXPECT_EQ(music.IsMuted(), !musicIsOn);
        EXPECT_EQ(single.IsMuted(), musicIsOn);
        EXPECT_EQ(world.Get<Audio>().IsMuted(AudioGroup::Music), !musicIsOn);
        EXPECT_EQ(world.Get<Audio>().IsMuted(AudioGroup::Effects), musicIsOn);
        EXPECT_TRUE(music.IsPlaying() && single.IsPlaying());
    }
}

TEST_F(AudioServiceTest, ALoopingStateRestartsItsSoundUntilItIsLeftOrDestroyed) {
    Object& walker = Make(R"(
components:
  TestLinker: {}
  TestStatePlayer: {state: walk, target: Single}
  Animator:
    graph:
      parameters: {walks: true}
      states: {rest: {to: {walk: walks}}, walk: {clip: {length: 0.5, loop: true}, to: {rest: not walks}}})");
    const auto sounds = [&] { return single.IsPlaying(); };
    ASSERT_TRUE(RunUntil(sounds, 0.1f));
    // The sound has to run out first. One frame later it plays again, because the walker is still
    // in the walk state.
    EXPECT_TRUE(RunUntil([&] { return !sounds(); }, 0.55f));
    RunFrames();
    EXPECT_TRUE(sounds());

    walker.Get<Animator>().SetBool("walks", false);
    RunFrames(2);
    // RunUntil would succeed at once if the sound were still playing, so this checks both that
    // leaving the state stops it and that nothing starts it again.
    EXPECT_FALSE(RunUntil(sounds, 2));

    walker.Get<Animator>().SetBool("walks", true);
    ASSERT_TRUE(RunUntil(sounds, 0.1f));
    // The source belongs to the audio object and outlives the walker, so the sound has to be
    // stopped by the walker's destruction.
    walker.DestroyNow();
    EXPECT_FALSE(RunUntil(sounds, 2));
}

}  // namespace
}  // namespace tumbleyard::Core
