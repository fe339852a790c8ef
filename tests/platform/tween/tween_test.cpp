/*
 * Checks curves, eases, single tweens and sequences by moving one shared box and stepping the
 * world's time. Most tests use a linear slide, so an expected position is simply the distance
 * times the share of the duration that has passed. Completions are counted in a field of the
 * fixture, which shows both that a callback ran and that it did not run twice.
 */
#include "platform/content/curve_field.h"
#include "platform/tween/tweens.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

class CurveHolder : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("curve", curve); }
    Curve curve;
};

class TweenTest : public WorldTest {
protected:
    // The type is registered while the world is set up, so that ReadCurve can name CurveHolder in
    // its YAML.
    TweenTest() : WorldTest([](TypeRegistry& types) { types.Add<CurveHolder>(); }) {}

    Curve ReadCurve(const std::string& yaml) {
        return Make("components: {CurveHolder: {curve: " + yaml + "}}").Get<CurveHolder>().curve;
    }
    Tween Slide(float x, float seconds) { return TweenMove(box, {x, 0}, seconds).SetEase(Ease::Linear); }
    Tween Counted(const Tween& tween) {
        return tween.OnComplete(&box, [this] { ++completions; });
    }
    testing::AssertionResult IsAt(float x, float y = 0) { return Near(box.Position(), {x, y}); }

    Object& box = world.Create("Box");
    int completions = 0;
};

TEST_F(TweenTest, CurvesFollowTheirShapeAndHoldTheirEnds) {
    // The linear case is a quarter of the way from 1 to 5, hence 2. The step case lists its keys
    // out of order and still holds 1 until time 2. With no shape given, two keys ease as 3t² -
    // 2t³, which is 0.15625 at 0.25. The last two cases hold the end values outside the keys.
    const struct {
        const char* yaml;
        float time;
        float value;
    } cases[] = {{"3", 7, 3},
                 {"{0: 1, 2: 5, shape: linear}", 0.5f, 2},
                 {"{2: 5, 0: 1, shape: step}", 1.9f, 1},
                 {"{0: 0, 1: 1}", 0.25f, 0.15625f},
                 {"{0: 0, 1: 1, 2: 2, 3: 3}", 1.25f, 1.25f},
                 {"{0: 0, 1: 1, 3: -1, 4: 0, shape: cyclic}", 0.5f, 0.625f},
                 {"{1: 4, 2: 6}", -5, 4},
                 {"{1: 4, 2: 6}", 9, 6}};
    for (const auto& c : cases) EXPECT_NEAR(ReadCurve(c.yaml).Evaluate(c.time), c.value, 1e-5f) << c.yaml;

    // The steep first span would make a careless smooth curve overshoot 1 after the second key.
    const Curve steep = ReadCurve("{0: 0, 0.05: 0.9, 1: 1}");
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(steep.Evaluate(time), 1);
    EXPECT_THROW(ReadCurve("{soon: 1}"), ContentError);
}

TEST_F(TweenTest, EasesAreContinuousAndKeepTheirNumbers) {
    for (int ease = 1; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        // Samples begin before 0 and go on past 1, so a jump at either end of an ease is caught as
        // well.
        for (float time = -0.001f; time < 1.001f; time += 0.0002f)
            ASSERT_NEAR(Eased(Ease(ease), time), Eased(Ease(ease), time + 0.0002f), 0.025f) << ease << " at " << time;
    }
    // The ease is picked by number, so renumbering the enum fails here. 0.1464 is (1 - cos 45°) /
    // 2, a sine ease in and out at a quarter of its time.
    EXPECT_NEAR(Eased(Ease(4), 0.25f), 0.1464f, 1e-3f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);

    Slide(4, 1).SetEase(ReadCurve("{0: 0, 0.5: 2, 1: 1}"));
    Run(0.5f);
    EXPECT_TRUE(IsAt(8));
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndEndsExactlyOnTime) {
    // The start is read when the delay ends, not when the tween is made. After one second the
    // slide is half done from the new place: 10 + 1.5 = 11.5.
    const Tween tween = Counted(Slide(3, 1).SetDelay(0.5f).SetRelative());
    Run(0.25f);
    box.SetPosition({10, 0});
    Run(0.75f);
    EXPECT_TRUE(IsAt(11.5f));
    Run(0.5f);
    EXPECT_EQ(box.Position().x, 13);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsAlive());

    // From takes effect at once, without waiting for the delay or a frame.
    TweenScale(box, 2, 1).From(0).SetDelay(1);
    EXPECT_EQ(box.LocalScale(), Vec2(0));
}

TEST_F(TweenTest, LoopsRestartReturnOrBuildUp) {
    // At 1.25 seconds the second loop is a quarter done: Restart is at 1 again, Yoyo is on its way
    // back at 3, and Incremental has added 1 to the first 4. Completion counts once per tween, not
    // once per loop.
    for (const auto& [type, during, after] :
         {std::tuple(LoopType::Restart, 1.f, 4.f), std::tuple(LoopType::Yoyo, 3.f, 0.f),
          std::tuple(LoopType::Incremental, 5.f, 8.f)}) {
        box.SetPosition({});
        Counted(Slide(4, 1).SetLoops(2, type));
        Run(1.25f);
        EXPECT_TRUE(IsAt(during));
        Run(1);
        EXPECT_TRUE(IsAt(after));
    }
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, TurnsJumpsAndPunches) {
    // From 350 to 10 the short way is 20 degrees, so a quarter of it leaves 5 to go. The same
    // moment is the middle of the first of two jumps, hence the full height of 3. The Exact turn
    // further down goes from 10 to 730, and a quarter of those 720 degrees ends at 190.
    box.SetRotation(350);
    TweenRotation(box, 10, 1).SetEase(Ease::Linear);
    Slide(4, 1).SetJump(3, 2);
    TweenPunchScale(box, 0.5f, 1, 2, 0);
    Run(0.25f);
    EXPECT_NEAR(DeltaAngle(0, box.Rotation()), -5, 1e-2f);
    EXPECT_TRUE(IsAt(1, 3));
    EXPECT_TRUE(Near(box.LocalScale(), Vec2(1.5f)));
    Run(0.5f);
    EXPECT_EQ(box.LocalScale(), Vec2(1)) << "without elasticity it never shrinks";
    Run(0.25f);
    EXPECT_TRUE(IsAt(4, 0));

    TweenRotation(box, 730, 1, Turn::Exact).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(box.Rotation(), 190, 1e-2f);
}

TEST_F(TweenTest, AKeptTweenCanBePausedReversedRestartedAndCompleted) {
    const Tween tween = Counted(Slide(4, 1).SetAutoKill(false));
    Run(0.25f);
    tween.Pause();
    Run(1);
    EXPECT_TRUE(IsAt(1));
    // Complete works on a paused tween and counts as a completion; running backwards to the start
    // does not.
    tween.Complete();
    EXPECT_TRUE(IsAt(4));

    tween.PlayBackwards();
    Run(0.25f);
    EXPECT_TRUE(IsAt(3));
    Run(2);
    EXPECT_TRUE(IsAt(0));
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completions, 1);

    tween.Restart();
    Run(1);
    EXPECT_EQ(completions, 2);
    tween.Rewind();
    Run(1);
    EXPECT_TRUE(IsAt(0));
}

TEST_F(TweenTest, OnlyDelayedCallsAndRealTimeTweensRunWhileTimeIsStopped) {
    world.Time().SetScale(0);
    float real = 0;
    float manual = 0;
    Slide(4, 1);
    TweenValue(&box, 0, 1, 0.5f, [&](float value) { real = value; }).SetRealTime();
    TweenValue(&box, 0, 1, 0.5f, [&](float value) { manual = value; }).SetRealTime().SetUpdateType(UpdateType::Manual);
    DelayedCall(&box, 0.5f, [&] { ++completions; });
    // Even without a delay, the call waits for the next frame and does not run inside DelayedCall.
    DelayedCall(&box, 0, [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    RunFrames(29);
    EXPECT_EQ(completions, 1);
    RunFrames();
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(IsAt(0));
    EXPECT_EQ(real, 1);
    EXPECT_EQ(manual, 0);
    world.Get<Tweens>().ManualUpdate(0.5f);
    EXPECT_EQ(manual, 1);
}

TEST_F(TweenTest, ASequenceChainsItsTweensAndRunsEachCallbackOnceALoop) {
    // One loop lasts 0.5 + 0.5 + 0.51 = 1.51 seconds. At 1.75 the second loop is 0.24 seconds in,
    // so the first slide has come 2 * 0.24 / 0.5 = 0.96 from zero. By then the callback has run
    // twice and the inner slide has completed once, which makes 201.
    const Tween sequence = Sequence(&box)
                               .AppendCallback([&] { completions += 100; })
                               .Append(Slide(2, 0.5f))
                               .Join(TweenScale(box, 3, 0.25f))
                               .AppendInterval(0.5f)
                               .Append(Counted(Slide(4, 0.51f).SetRelative()))
                               .SetLoops(2)
                               .SetAutoKill(false);
    Run(0.75f);
    EXPECT_TRUE(IsAt(2));
    EXPECT_EQ(box.LocalScale(), Vec2(3));
    Run(1);
    EXPECT_TRUE(IsAt(0.96f));
    EXPECT_EQ(completions, 201);
    Run(2);
    EXPECT_TRUE(IsAt(6));

    sequence.Rewind();
    EXPECT_TRUE(IsAt(0));
    EXPECT_EQ(box.LocalScale(), Vec2(1));
    EXPECT_EQ(completions, 202);
    sequence.Kill();
    EXPECT_EQ(world.Get<Tweens>().AliveCount(), 0u);
    EXPECT_THROW(Sequence(&box).Append(Slide(1, 1).SetLoops(kForever)), std::invalid_argument);
}

TEST_F(TweenTest, CallbacksMayDestroyOwnersKillTweensAndMakeNewOnes) {
    Object& doomed = world.Create("Doomed");
    // Destroying the owner from inside its own tween drops that tween's completion, though the box
    // owns the callback, and also the call delayed on the doomed object.
    const Tween handle = Counted(TweenValue(&doomed, 0, 1, 0, [&](float) { doomed.DestroyNow(); }));
    DelayedCall(&doomed, 0, [&] { ++completions; });
    // This tween belongs to the box and outlives the doomed object; only its callback goes.
    Slide(1, 0.5f).OnComplete(&doomed, [&] { ++completions; });
    DelayedCall(&box, 1, [&] {
        world.Get<Tweens>().KillAll();
        // Adds many tweens in the middle of an update, when the collection being walked may have
        // to grow.
        for (int i = 0; i < 100; ++i) Slide(7, 0.1f);
    });
    DelayedCall(&box, 1, [&] { ++completions; });
    Run(2);
    handle.SetLoops(3).Restart();

    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(IsAt(7));
    EXPECT_EQ(world.Get<Tweens>().AliveCount(), 0u);
}

TEST_F(TweenTest, ATweenThatThrowsIsReportedOnceAndTheOthersGoOn) {
    TweenValue(&box, 0, 1, 1, [](float) { throw std::runtime_error("Broken"); });
    Slide(4, 1);
    Run(1);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Mentions(TakeErrors(), "Box"));
    EXPECT_TRUE(IsAt(4));
}

}  // namespace
}  // namespace tumbleyard
