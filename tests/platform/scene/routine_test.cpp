/*
 * Starts coroutines on a component and checks when they resume, what ends them and where their
 * errors go. Most of them append a word to a shared story after a wait, so the finished text shows
 * which waits ended and in what order.
 */
#include "support/world_test.h"

namespace tumbleyard {
namespace {

struct Routines : WorldTest {
    // The word is taken by value, so the coroutine keeps its own copy after the caller's temporary
    // is gone.
    Routine After(Wait wait, std::string word) {
        co_await wait;
        story += word;
    }
    Routine Throwing() {
        co_await NextFrame();
        throw std::runtime_error("inner");
    }

    Object& object = world.Create("Runner");
    Component& runner = object.Add<Component>();
    std::string story;
};

TEST_F(Routines, WaitsEndAtTheirPlaceInTheFrame) {
    runner.StartRoutine(After(EndOfFrame(), "end "));
    runner.StartRoutine(After(NextFrame(), "frame "));
    runner.StartRoutine(After(NextStep(), "step "));
    world.RunFrame(0.02);
    // They finish in the order of the frame's phases, the reverse of the order they were started
    // in.
    EXPECT_EQ(story, "step frame end ");
}

TEST_F(Routines, OnlyRealTimeRunsWhileTheGameIsStopped) {
    runner.StartRoutine(After(Seconds(0.5), "game "));
    runner.StartRoutine(After(RealSeconds(0.5), "real "));
    world.Time().SetScale(0);
    Run(1);
    world.Time().SetScale(1);
    // Half a second is 30 frames, and the time spent at scale 0 must not count, so 29 are one too
    // few.
    RunFrames(29);
    EXPECT_EQ(story, "real ");
    RunFrames();
    EXPECT_EQ(story, "real game ");
}

TEST_F(Routines, DeactivationEndsRoutinesButNotTimedCalls) {
    const TaskHandle routine = runner.StartRoutine(After(Seconds(0.5), "routine"));
    runner.CallEvery(0, 1, [&] { story += "tick "; });
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    object.SetActive(false);
    Run(2);
    runner.CancelCalls();
    Run(2);
    // Ticks come at 0, 1 and 2 seconds although the object is inactive, and none after the calls
    // are cancelled.
    EXPECT_EQ(story, "tick tick tick ");
}

TEST_F(Routines, OneThatDestroysItsObjectRunsOnlyToItsNextWait) {
    // The pointers are passed as parameters, which the coroutine copies. Captures would die with
    // the temporary lambda at the end of this statement.
    runner.StartRoutine([](Routines* test, Object* own) -> Routine {
        co_await NextFrame();
        own->DestroyNow();
        test->story += own->Name();
        co_await NextFrame();
        test->story += " again";
    }(this, &object));
    RunFrames(3);
    EXPECT_EQ(story, "Runner");
}

TEST_F(Routines, NestedOnesPassOnTheirEndAndTheirErrors) {
    runner.StartRoutine([](Routines* test) -> Routine {
        co_await test->After(Seconds(0.1), "inner ");
        test->story += "outer";
        co_await test->Throwing();
        test->story += " unreached";
    }(this));
    Run(1);
    EXPECT_EQ(story, "inner outer");
    EXPECT_EQ(TakeErrors(), "Runner (Component): inner\n");
}

}  // namespace
}  // namespace tumbleyard
