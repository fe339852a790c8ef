/*
 * Checks clips, state machines, mixers, skeletons and limb solving on small figures written as
 * content text. Most tests build the same figure, whose arm rests at a rotation of 10, a number
 * that returns wherever a pose is faded, added to or given back. Clips are defined on the spot,
 * and two small components, registered with the test world, record the callbacks. Tests set
 * something up, let frames or seconds run, and then compare transforms with values worked out by
 * hand. The limb tests at the end use a rig of their own.
 */
#include "platform/animation/animation_mixer.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/rig/ik_rig.h"
#include "platform/animation/rig/limb_solver.h"
#include "platform/animation/rig/skeleton_bone.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/state_behaviour.h"
#include "platform/content/fields.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

// Writes down what clips and states tell it.
class Witness : public StateBehaviour {
public:
    // Entries and exits are appended in the order they happen, so "+run-run" means that the state
    // was entered once and left once, with nothing in between.
    void OnStateEnter(Animator&, const AnimatorState& state) override { story += "+" + state.name; }
    void OnStateExit(Animator&, const AnimatorState& state) override { story += "-" + state.name; }

    std::string story;
};

class Counter : public Component {
public:
    // Offers Count under its name, which is how clip events and onComplete in the content text can
    // call it.
    void Describe(Fields& fields) override { fields.Operation("Count", &Counter::Count); }
    void Count() { ++count; }

    int count = 0;
};

class AnimationTest : public WorldTest {
protected:
    // The two types are handed to the base class because they must be known before any content
    // that names them is read.
    AnimationTest() : WorldTest([](TypeRegistry& types) { types.Add<Witness, Counter>(); }) {}

    AnimationClip& Clip(const std::string& fields) {
        // A running number gives every clip its own id, so a test can hold several at once without
        // one definition replacing another.
        const std::string id = "clip" + std::to_string(_clips++);
        content.Define(id, "{asset: AnimationClip, " + fields + "}");
        return content.GetAsset<AnimationClip>(id);
    }
    Object& Figure(const std::string& components) {
        // The arm starts with an offset, a rotation and a scale that are not neutral, so a
        // relative track can be told from an absolute one. The leg has none, so it rests at zero.
        return Make("{name: Figure, components: {" + components + R"(}, children: [{name: Body, children: [
            {name: Arm, at: [1, 2], rotation: 10, scale: 2}, {name: Leg}]}]})");
    }
    std::string ErrorOf(const std::string& components) {
        try {
            Figure(components);
        } catch (const ContentError& error) {
            // Only content errors are turned into text; any other exception leaves the helper and
            // fails the test. The fixed answer for success contains none of the expected messages,
            // so accepted content fails the comparison.
            return error.what();
        }
        return "no error";
    }
    float Arm() { return At("Arm").LocalRotation(); }

private:
    int _clips = 0;
};

TEST_F(AnimationTest, EveryWayOfWritingATrack) {
    const struct {
        const char* clip;
        float seconds;
        float rotation;
    } cases[] = {
        {"tracks: {Arm: {rotation: 40}}", 0.1f, 40},
        {"tracks: {Body/Arm: {rotation: [[0, 0], [1, 100]]}}", 0.25f, 15.625f},
        {"tracks: {Arm: {rotation: [[0, 0], [1, 100], linear]}}", 0.25f, 25},
        {"tracks: {Arm: {rotation: [[0, 0], [0.5, 100]]}}", 2, 100},
        {"shape: step, tracks: {Arm: {rotation: [1, 2, 3, 4]}}", 0.8f, 4},
        {"length: 2, tracks: {Arm: {rotation: [0, 50, 20]}}", 1, 50},
        {"relative: true, tracks: {Arm: {rotation: 5}, 'Tail?': {rotation: 5}}", 0.1f, 15},
        {"loop: true, shape: linear, tracks: {Arm: {rotation: [0, 100]}}", 1.75f, 50},
        {"loop: true, shape: linear, tracks: {Arm: {rotation: [0, 100, 0]}}", 1.75f, 50},
        {"loop: true, shape: linear, tracks: {Arm: {rotation: [0, 100], phase: 0.5}}", 0.1f, 80},
        {"loop: true, length: 1, shape: linear, tracks: {Arm: {rotation: [[0.2, 0], [0.7, 100]]}}", 0.1f, 20},
    };
    // A looping track returns to its first value: [0, 100] peaks at 0.5 and is back at 50 at 0.75.
    // Repeating the first value at the end, as in [0, 100, 0], gives the same curve. A phase of
    // 0.5 moves 0.1 to 0.6, which is 80. With keys at 0.2 and 0.7 the way back runs from 0.7 to
    // 1.2, so time 0.1 has 20 left.
    for (const auto& [clip, seconds, rotation] : cases) {
        Object& figure = Figure("ClipPlayer: {clip: {" + std::string(clip) + "}}");
        Run(seconds);
        EXPECT_NEAR(Arm(), rotation, 0.05f) << clip;
        // Removes the figure at once, so that the next lookup of the arm can only find the new
        // one.
        figure.DestroyNow();
    }
}

TEST_F(AnimationTest, DrivesTransformsSpritesAndUi) {
    Make(R"(
components:
  ClipPlayer:
    clip:
      relative: true
      shape: linear
      tracks:
        Dot: {position: [[0, 0, 0], [1, 2, 4]], scale: [1, 3], color: ["#ff0000", "#0000ff"], alpha: [1, 0],
              sprite: [[0, core/effects/dot], [0.4, core/effects/ring]]}
        Flash: {active: [[0, true], [0.4, false]], position: [1, 2]}
        Bar: {alpha: [0, 1], fill: [0, 0.5], x: [0, 100]}
children:
  - {name: Dot, at: [1, 1], scale: [2, -1], components: {SpriteRenderer: {}}}
  - {name: Flash}
  - name: Screen
    components: {Canvas: {}}
    children: [{name: Bar, components: {UiRect: {anchor: top-left, at: [10, 0]}, Image: {}, CanvasGroup: {}}}]
)");
    Run(0.5f);
    // Half of the one-second clip has passed. Relative positions are added, (1, 1) plus (1, 2),
    // while relative scales multiply, (2, -1) times 2, which keeps the mirroring.
    EXPECT_TRUE(Near(At("Dot").LocalPosition(), {2, 3}));
    EXPECT_TRUE(Near(At("Dot").LocalScale(), {4, -2}));
    const SpriteRenderer& dot = At("Dot").Get<SpriteRenderer>();
    EXPECT_TRUE(Near({dot.GetColor().b, dot.GetColor().a}, {0.5f, 0.5f}));
    // Sprites cannot be blended, so the second one has simply taken over at 0.4.
    EXPECT_EQ(dot.GetSprite()->Id(), "core/effects/ring");
    EXPECT_FALSE(At("Flash").IsActive());
    // The track still moves the object although another track of the same clip has switched it
    // off.
    EXPECT_TRUE(Near(At("Flash").LocalPosition(), {1, 2}));
    EXPECT_TRUE(Near({At("Bar").Get<CanvasGroup>().Alpha(), At("Bar").Get<Image>().Fill()}, {0.5f, 0.25f}));
    // The bar starts at 10 and gains half of 100.
    EXPECT_TRUE(Near(At("Bar").Get<UiRect>().AnchoredPosition(), {60, 0}));
}

TEST_F(AnimationTest, FaultyContentIsRefusedWhenLoaded) {
    const std::pair<std::string, std::string> cases[] = {
        {"ClipPlayer: {clip: {tracks: {Wing: {rotation: 1}}}}", ":1: there is no object 'Wing'"},
        {"ClipPlayer: {clip: {tracks: {Arm: {twist: 1}}}}", "cannot drive 'twist'"},
        {"ClipPlayer: {clip: {tracks: {Arm: {alpha: 1}}}}", "has nothing with a 'alpha'"},
        {"ClipPlayer: {clip: {tracks: {Arm: {x: [[0, 1], 2]}}}}", "all keys of a track have a time"},
        {"ClipPlayer: {clip: {length: 1, tracks: {Arm: {x: [[2, 1]]}}}}", "must reach the last key"},
        {"Animator: {graph: {states: {a: {to: {b: end}}}}}", "unknown state 'b'"},
        {"Animator: {graph: {states: {a: {to: {a: end and go}}}}}", "unknown parameter 'go'"},
        {"Animator: {graph: {parameters: {n: 0}, states: {a: {to: {a: n > x}}}}}", "expected a number"},
        {"Animator: {graph: {states: {a: {}}}}, Witness: {state: b}", "must name a state"},
    };
    // No frame is run, so the faults have to be found while the content is being made and not when
    // the clip or state is first used.
    for (const auto& [components, error] : cases) EXPECT_TRUE(Mentions(ErrorOf(components), error));
}

TEST_F(AnimationTest, EventsFireOncePerPassEvenInLongFrames) {
    Object& figure = Figure("ClipPlayer: {}, Counter: {}");
    const std::string events = "length: 0.04, events: [{at: 0, call: Count}, {at: 0.04, call: Count}]";
    figure.Get<ClipPlayer>().Play(Clip(events));
    Run(1);
    // The clip is far shorter than the run, yet each event fires once, the one at time 0 and the
    // one exactly at the end included.
    EXPECT_EQ(figure.Get<Counter>().count, 2);
    EXPECT_FALSE(figure.Get<ClipPlayer>().IsPlaying());

    figure.Get<ClipPlayer>().Play(Clip("loop: true, " + events));
    // One frame of 0.09 covers two full passes of 0.04 and the start of a third. The events fall
    // at 0, 0.04 twice, 0.08 twice, which makes five.
    world.RunFrame(0.09);
    EXPECT_EQ(figure.Get<Counter>().count, 2 + 5);
}

TEST_F(AnimationTest, AFinishedPlayerLetsGoAndAPauseHoldsIt) {
    Object& figure = Figure("ClipPlayer: {clip: {tracks: {Arm: {rotation: [0, 90]}}}, onComplete: Count}, Counter: {}");
    world.Time().SetScale(0);
    Run(2);
    // With time at a standstill the clip still applies its first key, so the arm is at 0 and not
    // at its resting 10, but it gets no further.
    EXPECT_EQ(Arm(), 0);
    world.Time().SetScale(1);
    Run(2);
    EXPECT_EQ(Arm(), 90);
    EXPECT_EQ(figure.Get<Counter>().count, 1);
    // Once finished, the player no longer writes the pose, so a value set from outside survives
    // the next frame.
    At("Arm").SetLocalRotation(5);
    RunFrames();
    EXPECT_EQ(Arm(), 5);
}

// The idle state has no clip, so in it the arm shows its resting pose. Speeds from 1 to 2 change
// nothing in either direction, which keeps the machine from flickering between idle and run. Fear
// can be entered from any state and is left only when its clip has ended and Calm is set. The
// second layer lies over the first and switches without a fade.
constexpr const char* kMachine = R"(Witness: {state: run}, Animator: {graph: {
    parameters: {isRun: false, speed: 0, Fear: trigger, Calm: trigger, Shoot: trigger},
    fade: 0.5,
    states: {
        idle: {to: {run: isRun or speed > 2}},
        run: {clip: {loop: true, tracks: {Arm: {rotation: 50}}}, to: {idle: not isRun and speed < 1}},
        fear: {clip: {length: 0.25}, to: {idle: {when: Calm and end, fade: 0}}}},
    any: {fear: Fear},
    layers: [{fade: 0, any: {shoot: Shoot}, states: {
        rest: {}, shoot: {clip: {length: 0.2, tracks: {Arm: {rotation: 90}}}, to: {rest: end}}}}]}})";

TEST_F(AnimationTest, StatesFadeCoverOneAnotherAndGiveThePoseBack) {
    Object& figure = Figure(kMachine);
    Animator& animator = figure.Get<Animator>();
    animator.SetFloat("speed", 3);
    Run(0.25f);
    EXPECT_EQ(animator.CurrentState().name, "run");
    // Halfway through the fade of 0.5 seconds the arm is midway between its resting 10 and the 50
    // of the run.
    EXPECT_NEAR(Arm(), 30, 0.01f);

    animator.SetTrigger("Shoot");
    RunFrames();
    // The upper layer hides the run at once, and when its clip of 0.2 seconds is over, the arm
    // shows the 50 that the run below has reached meanwhile.
    EXPECT_EQ(Arm(), 90);
    Run(0.5f);
    EXPECT_EQ(Arm(), 50);

    animator.SetFloat("speed", 0);
    Run(0.6f);
    EXPECT_EQ(Arm(), 10);
    EXPECT_EQ(figure.Get<Witness>().story, "+run-run");
    EXPECT_THROW(animator.SetBool("isRunning", true), std::invalid_argument);
}

TEST_F(AnimationTest, TriggersWaitOnlyWhileAStateHasAUseForThem) {
    Animator& animator = Figure(kMachine).Get<Animator>();
    // Idle has no transition that asks for Calm, so the trigger is dropped. Had it been kept, the
    // machine would have left fear as soon as that clip ended, well within the second below.
    animator.SetTrigger("Calm");
    RunFrames();
    animator.SetTrigger("Fear");
    Run(1);
    EXPECT_EQ(animator.CurrentState().name, "fear");

    // Fear starts its clip over, since otherwise the clip, long ended, would let Calm through
    // immediately. Calm is now of use to the current state, so it waits: nothing changes at 0.2
    // seconds, and by 0.3 the clip of 0.25 is over.
    animator.SetTrigger("Fear");
    animator.SetTrigger("Calm");
    Run(0.2f);
    EXPECT_EQ(animator.CurrentState().name, "fear");
    EXPECT_EQ(animator.CurrentState().Length(), 0.25f);
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState().name, "idle");
}

TEST_F(AnimationTest, DeactivationResetsTheMachineAndDisablingHaltsIt) {
    Object& figure = Figure(kMachine);
    Animator& animator = figure.Get<Animator>();
    // Set before the state is played, because run is left for idle as soon as isRun is false and
    // the speed is below 1.
    animator.SetBool("isRun", true);
    animator.Play("run");
    RunFrames();
    animator.SetEnabled(false);
    At("Arm").SetLocalRotation(-5);
    RunFrames();
    EXPECT_EQ(Arm(), -5);
    animator.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Arm(), 50);

    // Switching the object off resets the parameters along with the state; if isRun were still
    // true, idle would lead straight back to run. The story shows one exit in all, so disabling
    // the component earlier did not count as leaving the state.
    figure.SetActive(false);
    figure.SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.CurrentState().name, "idle");
    EXPECT_EQ(Arm(), 10);
    EXPECT_EQ(figure.Get<Witness>().story, "+run-run");
}

TEST_F(AnimationTest, ABlendKeepsItsClipsInStep) {
    AnimationMixer& mixer = Figure("AnimationMixer: {}").Get<AnimationMixer>();
    const ClipBlend blend{{
        {Clip("length: 1, shape: linear, tracks: {Arm: {rotation: [0, 100]}}"), {0, 0}},
        {Clip("length: 3, shape: linear, tracks: {Arm: {rotation: [0, 300]}}"), {0, 1}},
        {Clip("tracks: {Arm: {rotation: -40}}"), {-1, 0}},
    }};
    Playback& walk = mixer.Play(mixer.CreateBlend(blend));
    walk.SetParameter({0, 0.5f});
    // Halfway between the clips of one and three seconds the blend lasts two. After 2.5 seconds it
    // is a quarter into its second pass, where the clips stand at 25 and 75, and their mean is 50.
    EXPECT_FLOAT_EQ(walk.Duration(), 2);
    Run(2.5f);
    EXPECT_NEAR(Arm(), 50, 0.01f);
    // This lies beyond the outermost point of the blend, so the nearest clip counts alone.
    walk.SetParameter({-3, 0});
    RunFrames();
    EXPECT_EQ(Arm(), -40);
}

TEST_F(AnimationTest, MixerFadesWithoutJumpsAndEndsOnlyWhatIsCurrent) {
    AnimationMixer& mixer = Figure("AnimationMixer: {}").Get<AnimationMixer>();
    AnimationClip& up = Clip("length: 0.2, tracks: {Arm: {rotation: 100}}");
    AnimationClip& down = Clip("length: 0.2, tracks: {Arm: {rotation: -100}}");
    AnimationClip& level = Clip("tracks: {Arm: {rotation: 0}}");
    mixer.Play(level);
    // This clip would end after 0.2 seconds but is replaced after 0.1, so its completion must
    // never be reported. By then a fifth of the fade has passed, which puts the arm at 20.
    mixer.Play(up, 0.5f).OnComplete.Add(&mixer, [] { ADD_FAILURE() << "it was replaced before its end"; });
    Run(0.1f);
    EXPECT_NEAR(Arm(), 20, 0.01f);

    // The clip ends 0.2 seconds into a fade of 0.5, so its callback starts another fade from a
    // pose that is itself still mixed. A fade that began from a pure clip would show as a jump of
    // more than 6 in one frame.
    mixer.Play(down, 0.5f).OnComplete.Add(&mixer, [&] { mixer.Play(up, 0.5f); });
    for (int frame = 0; frame < 60; ++frame) {
        const float before = Arm();
        RunFrames();
        EXPECT_NEAR(Arm(), before, 6);
    }
    EXPECT_EQ(Arm(), 100);
}

TEST_F(AnimationTest, SkeletonTracksQueueCompleteAndClear) {
    Object& figure = Figure("Skeleton: {fade: 0}, Counter: {}");
    Skeleton& skeleton = figure.Get<Skeleton>();
    std::vector<int> completed;
    skeleton.OnComplete.Add(&skeleton, [&](int track) { completed.push_back(track); });
    skeleton.SetAnimation(0, Clip("length: 9, tracks: {Arm: {rotation: 1}, Leg: {rotation: 1}}"), true);
    skeleton.SetAnimation(1, Clip("loop: true, length: 0.5, tracks: {Arm: {rotation: 2}}"), false)
        .OnComplete.Add(&figure.Get<Counter>(), &Counter::Count);
    skeleton.AddAnimation(1, Clip("length: 0.2, tracks: {Arm: {rotation: 3}}"), true);
    Run(0.4f);
    // The higher track covers the lower one only where it has a track of its own, so the arm
    // follows track 1 and the leg stays with track 0.
    EXPECT_TRUE(Near({Arm(), At("Leg").LocalRotation()}, {2, 1}));
    Run(0.6f);
    EXPECT_EQ(Arm(), 3);
    skeleton.ClearTrack(1);
    Run(1);
    EXPECT_EQ(Arm(), 1);
    // On track 1 the first clip completes at 0.5, and the queued one follows it and completes at
    // 0.7 and 0.9 before the track is cleared at 1. Track 0 lasts nine seconds and never completes
    // here.
    EXPECT_EQ(completed, (std::vector{1, 1, 1}));
    EXPECT_EQ(figure.Get<Counter>().count, 1);
}

TEST_F(AnimationTest, RootMotionCarriesAMirroredFigureTheWayItFaces) {
    Object& figure =
        Figure("Skeleton: {animation: {loop: true, length: 0.4, travel: [1, 0]}}, RootMotion: {driver: .}");
    figure.Get<Skeleton>().SetScaleX(-1);
    Run(1);
    // One second holds two and a half passes of 0.4, each worth one unit, and the mirroring turns
    // the way to the left.
    EXPECT_TRUE(Near(figure.Position(), {-2.5f, 0}));
}

TEST_F(AnimationTest, AFigureMayBeDestroyedFromItsOwnCallbacks) {
    Object& figure = Figure("Skeleton: {animation: {loop: true, length: 0.1, tracks: {Arm: {x: 1}, Leg: {x: 1}}}}");
    // The clip still has a track for the leg, so playing must cope with a target that is gone. The
    // figure then destroys itself from a completion callback, while its own skeleton is being
    // updated.
    At("Leg").DestroyNow();
    const Ref<Object> watched = figure;
    figure.Get<Skeleton>().OnComplete.Add(&figure, &Object::DestroyNow);
    Run(0.3f);
    EXPECT_FALSE(watched);
}

// The upper bone is 1 long and the lower about 0.81, starting from height 1. Head and Look are at
// the same height, so a head that aims at Look has its nose at (1, 2) instead of straight above.
constexpr const char* kLimb = R"(
name: Rig
components:
  Skeleton: {}
  IkRig: {handles: [Handle], handHandles: [Handle]}
children:
  - name: Upper
    at: [0, 1]
    rotation: -70
    children: [{name: Lower, at: [1, 0], rotation: 20, children: [{name: Tip, at: [0.8, 0.1]}]}]
  - name: Handle
    components: {LimbSolver: {name: arm, upper: /Upper, lower: /Upper/Lower, tip: /Upper/Lower/Tip}}
  - {name: Head, at: [0, 2], children: [{name: Nose, at: [0, 1]}]}
  - {name: Look, at: [3, 2], components: {AimConstraint: {bone: /Head, axis: 90}}}
  - {name: Grip, components: {SkeletonBone: {bone: /Upper/Lower/Tip}}}
)";

TEST_F(AnimationTest, ALimbReachesItsHandleOnTheSameSideHoweverTheFigureStands) {
    Object& rig = Make(kLimb);
    // Blocking keeps the hand handles where the test puts them; otherwise they would go back to
    // the pose, as the next test shows.
    rig.Get<IkRig>().BlockHandHandles();
    At("Handle").SetLocalPosition({1.2f, 1});
    for (const Vec2& scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{2, -2}, Vec2{-1, 3}}) {
        for (const bool flip : {false, true}) {
            rig.SetLocalScale(scale);
            rig.SetLocalRotation(scale.y * 40);
            At("Handle").Get<LimbSolver>().SetFlip(flip);
            RunFrames();
            EXPECT_TRUE(Near(At("Tip").Position(), At("Handle").Position()));
            EXPECT_TRUE(Near(At("Grip").Position(), At("Tip").Position()));
            // The handle is at the height of the upper joint, so the line between them runs at 1
            // and the height of the elbow tells which way the limb bends. It is compared in the
            // rig's own space, where mirroring and rotation of the figure must make no difference.
            EXPECT_EQ(rig.ToLocal(At("Lower").Position()).y > 1, flip);
            EXPECT_TRUE(Near(rig.ToLocal(At("Nose").Position()), {1, 2}));
        }
    }
    // Out of reach, so the limb stretches out straight towards it: height 1, plus the upper bone's
    // 1, plus the length of the lower.
    At("Handle").SetLocalPosition({0, 9});
    RunFrames();
    EXPECT_TRUE(Near(rig.ToLocal(At("Tip").Position()), {0, 2 + Length({0.8f, 0.1f})}));
}

TEST_F(AnimationTest, WeightDoesNotAddUpAndReturnedHandlesLeaveThePoseAlone) {
    Object& rig = Make(kLimb);
    const Vec2 rest = At("Tip").Position();
    rig.Get<IkRig>().BlockHandHandles();
    At("Handle").SetLocalPosition({1, 2});
    IkConstraint& arm = *rig.Get<Skeleton>().FindIkConstraint("arm");
    arm.SetWeight(0.5f);
    RunFrames();
    const Vec2 halfway = At("Tip").Position();
    Run(1);
    // Each frame has to start from the unsolved pose. If it started from the last result, half the
    // remaining way would be added every frame and the tip would creep to the handle.
    EXPECT_TRUE(Near(At("Tip").Position(), halfway));
    // Makes sure that half weight leaves the tip clearly between the two ends, since the
    // comparison above would also hold for a tip that never moved.
    EXPECT_GT(std::min(Distance(halfway, rest), Distance(halfway, {1, 2})), 0.5f);

    rig.Get<IkRig>().UnlockHandHandles();
    RunFrames();
    EXPECT_TRUE(Near(At("Handle").Position(), rest));
    EXPECT_TRUE(Near(At("Tip").Position(), rest));
}

TEST_F(AnimationTest, AnOverridingHandleWinsOverTheClip) {
    Object& rig = Make(kLimb);
    // Without its weight the limb cannot move the tip, so only the clip and the overriding bone
    // compete for it.
    rig.Get<Skeleton>().FindIkConstraint("arm")->SetWeight(0);
    rig.Get<Skeleton>().SetAnimation(0, Clip("tracks: {Tip: {rotation: 5, position: [1, 0]}}"), true);
    At("Grip").Get<SkeletonBone>().SetMode(SkeletonBone::Mode::Override);
    At("Grip").SetPose({4, 5}, 30);
    RunFrames();
    EXPECT_TRUE(Near(At("Tip").Position(), {4, 5}));
    EXPECT_NEAR(At("Tip").Rotation(), 30, 1e-3f);
}

}  // namespace
}  // namespace tumbleyard
