/*
 * Checks the tween components by building an object from a few lines of YAML, running the clock
 * and comparing its position, rotation, scale or alpha with the value due at that moment. Unless a
 * case sets it otherwise, an animation lasts 0.5 s, or 30 frames, so many checks fall at 0.25 s,
 * halfway through. Completions are counted by the fixture over the whole test.
 */
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "support/world_test.h"
#include "toolkit/animations/d_animation.h"
#include "toolkit/module.h"

namespace tumbleyard::Nox {
namespace {

class AnimationsTest : public WorldTest {
protected:
    AnimationsTest() : WorldTest(RegisterTypes) {}

    // Replaces `object` but leaves the previous one in the world, still animating. The count of
    // completions is not reset either, so a test with several animations sees their sum.
    DAnimation& Animate(const std::string& components, const std::string& children = "") {
        object = Make("{components: {" + components + "}, children: [" + children + "]}");
        auto& animation = object->Get<DAnimation>();
        animation.Completed.Add(object.Get(), [this] { ++completions; });
        return animation;
    }
    float Scale() const { return object->LocalScale().x; }

    Ref<Object> object;
    int completions = 0;
};

TEST_F(AnimationsTest, AnUneditedScaleAnimationPlaysOnceWhenEnabled) {
    DAnimation& animation = Animate("ScaleAnimation: {}");
    int ticks = 0;
    animation.Tick.Add(&animation, [&] { ++ticks; });
    // Set before the first frame, so the animation takes 0 as its start and grows to the default
    // goal of 1.
    object->SetLocalScale(Vec2(0));
    RunFrames(10);
    // Ten frames of 30 are a third of the way, and a sine ease in and out gives (1 - cos 60°) / 2
    // = 0.25 there.
    EXPECT_NEAR(Scale(), 0.25f, 1e-3f);
    Run(2);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationsTest, EachKindReachesItsGoal) {
    const struct {
        const char* components;
        float seconds;
        Vec2 position;
        // Cases that leave these two out also check that rotation and scale were not touched.
        float rotation = 0;
        float scale = 1;
    } cases[] = {
        {"MovementAnimation: {axis: Y, to: -3}", 1, {0, -3}},
        {"MovementAnimation: {isEndPointModee: true, endPoint: [4, 2, 0], isHalf: true}", 0.25f, {0, 0}},
        {"MovementAnimation: {to: 2, ease: Custom, curve: {0: 0, 0.5: 3, 1: 1}}", 0.25f, {6, 0}},
        {"MovementAnimation: {isRandomnessSupported: true, toRange: [5, 5], durationRange: [2, 2]}", 1, {2.5f, 0}},
        {"MovementAnimation: {to: 4, isDurationDataMode: true, durationData: {value: 2}}", 1, {2, 0}},
        {"RotateAnimation: {endPoint: [0, 0, 720]}", 0.25f, {}, 360},
        {"RotateAnimation: {isEndPointMode: false, to: 90, isIncremental: true}", 1.25f, {}, 225},
        {"JumpAnimation: {endPoint: [4, 0, 0], power: 2, steps: 3}", 0.25f, {2, 2}},
        {"PunchAnimation: {to: 0.5, vibratio: 2}", 0.25f, {}, 0, 1.5f},
    };
    // Some of the values halfway: the custom curve is at 3, so a goal of 2 gives 6, and may
    // overshoot. A turn of 720 stands at 360, not wrapped to 0. The incremental turn has run for
    // 1.25 / 0.5 = 2.5 rounds of 90, which is 225. The middle of three jumps is at its top, 2 high
    // and 2 along.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.components);
        Animate(c.components);
        Run(c.seconds);
        EXPECT_TRUE(Near(object->Position(), c.position));
        EXPECT_NEAR(object->Rotation(), c.rotation, 0.01f);
        EXPECT_NEAR(Scale(), c.scale, 1e-3f);
    }
}

TEST_F(AnimationsTest, FixedValuesLeaveTheGamesRandomNumbersAlone) {
    // A copy of the generator in its present state. Every comparison draws once from both, so they
    // stay in step unless an animation draws as well.
    RandomSource untouched = world.Rng();
    for (const char* fixed : {
             "ScaleAnimation: {to: 2, loops: -1, duration: 0.2, delayBetweenYoyo: 0.1, delayBetweenCycles: 0.1}",
             "JumpAnimation: {endPoint: [4, 0, 0], power: 2, steps: 3, loops: 2}",
         }) {
        SCOPED_TRACE(fixed);
        Animate(fixed);
        Run(2);
        EXPECT_EQ(world.Rng().Bits(), untouched.Bits());
    }

    Animate("ScaleAnimation: {isRandomnessSupported: true, toRange: [1, 2], durationRange: [0.2, 0.4]}");
    Run(1);
    EXPECT_NE(world.Rng().Bits(), untouched.Bits());
}

TEST_F(AnimationsTest, OnlyAnEvenLoopCountCompletesAndDestroys) {
    for (const int loops : {3, 4}) {
        Animate("ScaleAnimation: {to: 2, destroyOnFinish: true, loops: " + std::to_string(loops) + "}");
        Run(1.55f);
        EXPECT_NEAR(Scale(), 2, 0.02f) << "the top of the second pass";
        Run(0.65f);
        EXPECT_EQ(Scale(), 1);
        // The count of 3 runs first and must add nothing, so the count of 4 brings the total to 1.
        EXPECT_EQ(completions, loops == 4);
        Run(0.3f);
        // Destruction follows the end with some delay: at 2.5 s the object is still there, at 2.8
        // s it is gone.
        EXPECT_TRUE(object);
        Run(0.3f);
        EXPECT_EQ(!object, loops == 4);
    }
}

TEST_F(AnimationsTest, ASinglePlayDestroysAfterItsStartDelayAndDuration) {
    Animate("ScaleAnimation: {startDelay: 1, destroyOnFinish: true}");
    // Delay and duration end at 1 + 0.5 = 1.5 s. The object is still there at 1.55 s and gone by
    // 1.65 s.
    Run(1.55f);
    EXPECT_TRUE(object);
    Run(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(AnimationsTest, TheStartDelayReturnsAfterKillTo0ButCompletedDoesNot) {
    DAnimation& animation = Animate("ScaleAnimation: {to: 3, startDelay: 1}");
    Run(2);
    animation.Restart();
    Run(0.5f);
    // The goal is reached after the duration alone. Had the delay of 1 s applied again, the
    // animation would not have begun yet.
    EXPECT_EQ(Scale(), 3);
    const int before = completions;

    animation.KillTo0();
    animation.Restart();
    Run(0.9f);
    // After KillTo0 the delay is back, so at 0.9 s the scale is still at its start.
    EXPECT_EQ(Scale(), 1);
    Run(1);
    EXPECT_EQ(Scale(), 3);
    EXPECT_EQ(completions, before);
}

TEST_F(AnimationsTest, AFromAnimationEndsAtFullSizeEveryTimeItIsShown) {
    Animate("ScaleAnimation: {to: 0, isFrom: true}");
    // The middle round hides the object after 0.1 s, partly grown. The last round must still end
    // at 1, not at the scale it was interrupted at.
    for (const float shownFor : {1.f, 0.1f, 1.f}) {
        EXPECT_EQ(Scale(), 0);
        Run(shownFor);
        EXPECT_EQ(Scale() == 1, shownFor == 1);
        object->SetActive(false);
        object->SetActive(true);
    }
}

TEST_F(AnimationsTest, ARelativeMoveAddsUpAndAnEndPointStartsAFreshPlay) {
    DAnimation& animation = Animate("MovementAnimation: {to: 2, isRelative: true}");
    Run(1);
    animation.Play();
    Run(1);
    EXPECT_TRUE(Near(object->Position(), {4, 0}));
    // The second play moved the object but did not raise Completed again.
    EXPECT_EQ(completions, 1);

    animation.Play({0, 1, 0}, object, [&] { completions += 10; });
    Run(1);
    EXPECT_TRUE(Near(object->Position(), {4, 1}));
    // A play with an end point raises Completed anew, for 1 more, and calls its own callback, for
    // 10: 1 + 1 + 10.
    EXPECT_EQ(completions, 12);
}

TEST_F(AnimationsTest, StopPausesAtOnceOrLetsTheLegEndWhenCyclesHaveADelay) {
    DAnimation& once = Animate("ScaleAnimation: {to: 3}");
    Run(0.25f);
    once.Stop();
    Run(1);
    EXPECT_NEAR(Scale(), 2, 1e-3f);

    DAnimation& looped = Animate("ScaleAnimation: {to: 3, loops: -1, delayBetweenCycles: 2}");
    Run(0.25f);
    looped.Stop();
    Run(1);
    // Stopped halfway through the leg, it still went on to the goal and then stayed there.
    EXPECT_EQ(Scale(), 3);
}

TEST_F(AnimationsTest, FollowUpsRestartOnCompletionAndMayFormARing) {
    DAnimation& first = Animate("ScaleAnimation: {onComplete: [Next]}",
                                "{name: Next, components: {MovementAnimation: {to: 2, duration: 1, playMode: "
                                "PlayByScript, onComplete: [..]}}}");
    // The ring is counted once round: 0.5 s for the first and 1 s for its follow-up.
    EXPECT_EQ(first.ChainDuration(), 1.5f);
    Run(0.5f);
    EXPECT_TRUE(Near(At("Next").Position(), {0, 0}));
    Run(1.1f);
    EXPECT_TRUE(Near(At("Next").Position(), {2, 0}));
    // At 1.6 s the follow-up has ended and, through its own `onComplete`, started the parent
    // again.
    EXPECT_TRUE(first.IsPlaying());
}

TEST_F(AnimationsTest, AFadeTakesTheSpriteTheGroupOrTheUnmarkedGraphics) {
    Animate("FadeAnimation: {to: 0.25}, SpriteRenderer: {}");
    // Stays valid after the next Animate, since the earlier object is not destroyed.
    const auto& sprite = object->Get<SpriteRenderer>();
    Animate("FadeAnimation: {to: 0.25}, CanvasGroup: {}", "{name: Grouped, components: {Image: {}}}");
    const auto& group = object->Get<CanvasGroup>();
    Animate("FadeAnimation: {to: 0.25}, Image: {}, AvoidChildrenFade: {}",
            "{name: Plain, components: {Image: {}}}, {name: Marked, components: {Image: {}, AvoidChildrenFade: {}}}");
    Run(1);

    EXPECT_EQ(sprite.GetColor().a, 0.25f);
    EXPECT_EQ(group.Alpha(), 0.25f);
    // The group carries the fade, so the graphic under it keeps its own alpha.
    EXPECT_EQ(At("Grouped").Get<Graphic>().Alpha(), 1);
    // The mark on the animated object does not spare its own graphic. On a child, as below, it
    // does.
    EXPECT_EQ(object->Get<Graphic>().Alpha(), 0.25f);
    EXPECT_EQ(At("Plain").Get<Graphic>().Alpha(), 0.25f);
    EXPECT_EQ(At("Marked").Get<Graphic>().Alpha(), 1);
}

TEST_F(AnimationsTest, SetUpErrorsAreReported) {
    Animate("FadeAnimation: {}");
    // Taking the errors checks them and also keeps the fixture from failing the test over them at
    // its end.
    EXPECT_TRUE(Mentions(TakeErrors(), "neither a maskable UI graphic nor a sprite renderer"));
    DAnimation& animation = Animate("ScaleAnimation: {isDurationDataMode: true}");
    EXPECT_TRUE(Mentions(TakeErrors(), "No duration data provided!"));
    EXPECT_THROW(animation.SetUpdateType(UpdateType::Late), std::logic_error);
    // With its set-up refused, there is nothing playing to stop, and the result is null.
    EXPECT_EQ(animation.Stop(), nullptr);
}

}  // namespace
}  // namespace tumbleyard::Nox
