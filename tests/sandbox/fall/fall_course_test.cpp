/*
 * Plays the Fall scene, partly by raising hits by hand and partly by steering with the keys, and
 * checks the score, the goal bar, slow motion and the end of the level. Hit raises a static event,
 * which reaches whatever is subscribed at that moment, from whichever scene; the last test uses
 * this to find handlers left behind. Where the falling body could disturb a result, the blocks are
 * removed or the diver is switched off first.
 */
#include "sandbox/shell/fall/fall_course.h"

#include <set>

#include "platform/camera/camera_director.h"
#include "platform/camera/virtual_camera.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "sandbox/shell/fall/fall_body_mover.h"
#include "sandbox/shell/fall/fall_counters.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

class FallCourseTest : public SandboxTest {
protected:
    FallCourseTest() : SandboxTest("Fall") {}

    // A hit is worth its points times the squared speed.
    static void Hit(float points, float squaredSpeed) { BoneCrashing::OnHitEvent.RaiseGuarded(points, squaredSpeed); }
    std::string TextAt(const std::string& path) const { return player.Find(path)->Get<Text>().GetText(); }
    Object& Chest() const { return player.Get<FallBodyMover>().GetObject(); }

    // From the top down.
    std::vector<Object*> Blocks() const {
        // Nothing is sorted here: the order is that of the scene's roots, and AimForBlocks depends
        // on it to find the nearest block first.
        std::vector<Object*> blocks;
        for (Object* root : GetWorld().Roots())
            if (root->Find<HingeJoint>()) blocks.push_back(root);
        return blocks;
    }

    // Steers for the next block that there is time to reach, as a keen player does.
    void AimForBlocks() {
        // The keys are chosen anew on every tenth frame and stay as they are in between.
        if (GetWorld().Time().Frame() % 10 != 0) return;
        const Vec2 at = Chest().Position();
        // On a block it lets go, and is tipped off.
        const bool falling = Chest().Get<Rigidbody>().Velocity().y < -3;
        float offset = 0;
        for (const Object* block : Blocks()) {
            const Vec2 way = block->Position() - at;
            // A block has to be lower by 2 more than it is to the side. One that is 5 aside is
            // passed over at 6 below, as 6 is less than 7, and taken at 8 below.
            if (-way.y < 2 + std::abs(way.x)) continue;
            offset = way.x;
            break;
        }
        // Within 0.7 of the block neither key is held, which keeps the body from swinging to and
        // fro above it.
        player.SetKey(Key::D, falling && offset > 0.7f);
        player.SetKey(Key::A, falling && offset < -0.7f);
    }
};

TEST_F(FallCourseTest, BlocksStandAtEveryStepDownToButNotAtTheFinish) {
    // Removed at once, as no frame passes before the new course is built and counted.
    for (Object* block : Blocks()) block->DestroyNow();
    player.Get<FallLevelFinish>().GetObject().DestroyNow();
    Make(R"(
components:
  FallLevelCreator:
    finishBlock: sandbox/fall/finish
    blocks: [&duck sandbox/fall/blocks/duck, *duck, *duck, *duck, *duck, *duck, *duck, *duck, *duck, *duck,
             sandbox/fall/blocks/bell]
    heightByLevel: 1000
    distanceBetweenBlocks: 10
    maxXDelta: 3)");

    const std::vector<Object*> blocks = Blocks();
    // 1000 / 10 gives 100 steps. The last, at -1000, belongs to the finish, which leaves blocks
    // from -10 to -990.
    ASSERT_EQ(blocks.size(), 99);
    std::set<float> angles;
    for (size_t index = 0; index < blocks.size(); ++index) {
        EXPECT_EQ(blocks[index]->Name(), "Duck") << "only the first ten kinds are drawn";
        EXPECT_FLOAT_EQ(blocks[index]->Position().y, -10 * static_cast<float>(index + 1));
        EXPECT_LE(std::abs(blocks[index]->Position().x), 3);
        angles.insert(blocks[index]->Rotation());
    }
    EXPECT_GT(angles.size(), 50);
    EXPECT_TRUE(Near(player.Get<FallLevelFinish>().GetObject().Position(), {0, -1000}));
}

TEST_F(FallCourseTest, ScoresAreShownRoundedToEvenAndNegativePointsAreRefused) {
    // The total goes 2.5, 3, 3.5. A half is rounded to the even neighbour, so 2.5 shows as 2, the
    // added 0.5 as +0 and 3.5 as 4.
    Hit(1, 2.5f);
    EXPECT_EQ(TextAt("Score/Label"), "2");
    Hit(2, 0.25f);
    EXPECT_EQ(TextAt("Score/Added"), "+0");
    Hit(1, 0.5f);
    EXPECT_EQ(TextAt("Score/Label"), "4");

    Hit(-1, 10);
    EXPECT_TRUE(Mentions(TakeErrors(), "Points count cant be less than zero"));
    EXPECT_EQ(player.Get<FallScoreCounter>().CurrentScore, 3.5f);
    EXPECT_EQ(player.Get<FallLevelGoalCounter>().CurrentProgress, 3.5f);
}

TEST_F(FallCourseTest, TheBarFillsAndTheGoalIsReachedExactlyAtIt) {
    const auto& goal = player.Get<FallLevelGoalCounter>();
    const auto fill = [&](const std::string& slider) { return player.Find(slider)->LocalScale().x; };
    player.Find("Diver")->SetActive(false);

    // A quarter of the goal moves the fast bar at once, while the slow one catches up over the
    // following frames.
    Hit(goal.CurrentGoal / 4, 1);
    EXPECT_EQ(fill("Bar/Fast"), 0.25f);
    EXPECT_LT(fill("Bar/Slow"), 0.05f);
    EXPECT_TRUE(player.WaitUntil([&] { return fill("Bar/Slow") == 0.25f; }));
    EXPECT_FALSE(goal.IsGoalReached);
    // Three more quarters make the sum equal to the goal, which already counts as reached.
    Hit(goal.CurrentGoal / 4, 3);
    EXPECT_TRUE(goal.IsGoalReached);
    Hit(goal.CurrentGoal, 1);
    // The total is now twice the goal, but the bar stays at full.
    EXPECT_EQ(fill("Bar/Fast"), 1);
}

TEST_F(FallCourseTest, SlowMotionLastsItsRealTimeOnceAndLeavesNormalSpeed) {
    const auto liveCamera = [&] { return player.Service<CameraDirector>().Live()->GetObject().Name(); };
    const Clock& time = GetWorld().Time();
    // Zero points leave the score alone, so only the speed matters: 100 is too slow for slow
    // motion, 1000 is enough.
    Hit(0, 100);
    EXPECT_EQ(time.Scale(), 1);

    Hit(0, 1000);
    player.Wait(0.5f);
    EXPECT_LT(time.Scale(), 0.3f);
    EXPECT_EQ(liveCamera(), "CloseUp");
    // A second hit in the middle must not start the time over: normal speed is back 1.1 seconds
    // after the first.
    Hit(0, 1000);
    player.Wait(0.6f);
    EXPECT_EQ(time.Scale(), 1);
    EXPECT_EQ(liveCamera(), "Follow");

    Hit(0, 1000);
    // Switching the course off halfway has to restore the speed at once, or the game would stay
    // slow with nothing left to end it.
    player.Find("Course")->SetActive(false);
    EXPECT_EQ(time.Scale(), 1);
}

TEST_F(FallCourseTest, SteeringStopsAtTheMastsAndTheFinishEndsTheFallOnce) {
    for (Object* block : Blocks()) block->DestroyNow();
    std::vector<bool> outcomes;
    auto& finish = player.Get<FallLevelFinish>();
    finish.OnEndLevelEvent.Add(&finish, [&](bool won) { outcomes.push_back(won); });

    player.HoldKey(Key::D, 4);
    EXPECT_NEAR(Chest().Position().x, 6.6f, 0.5f);
    ASSERT_TRUE(player.WaitUntil([&] { return !outcomes.empty(); }, 30));
    // The menu follows the event with a delay, and the wait also gives a second event time to show
    // up in outcomes.
    player.Wait(2.8f);
    EXPECT_FALSE(player.Sees("EndMenu"));
    EXPECT_TRUE(player.WaitUntil([&] { return player.SeesText("You lose!") && player.SeesText("Try again"); }));
    EXPECT_EQ(outcomes, std::vector{false});
}

TEST_F(FallCourseTest, AimingForTheBlocksWinsAndNoHandlerOutlivesItsScene) {
    // This way of steering need not win every time, so it gets up to four attempts.
    for (int attempt = 0; !player.SeesText("You won!"); ++attempt) {
        ASSERT_LT(attempt, 4);
        player.LoadScene("Fall");
        // The comma operator steers on each poll and then gives the menu check as the result.
        ASSERT_TRUE(player.WaitUntil([&] { return AimForBlocks(), player.Sees("EndMenu/Panel/Again"); }, 120));
        player.LetGo();
        player.Wait(1);
    }

    // The scene has the same name before and after, so IsInScene alone would be true at once. The
    // old counter's end shows that the change has taken place.
    const Ref oldCounter = player.Find<FallScoreCounter>();
    player.Tap("Again");
    ASSERT_TRUE(player.WaitUntil([&] { return !oldCounter && player.IsInScene("Fall"); }));
    // Each counter logs one error for negative points, so a handler left over from an earlier
    // scene would raise the count above 2.
    Hit(-1, 1);
    EXPECT_EQ(log.errors.size(), 2) << "only the new scene's two counters hear a hit";
    TakeErrors();

    player.Tap("Home");
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsInScene("Menu"); }));
    EXPECT_FALSE(BoneCrashing::OnHitEvent.HasSubscribers());
}

}  // namespace
}  // namespace tumbleyard::Sandbox
