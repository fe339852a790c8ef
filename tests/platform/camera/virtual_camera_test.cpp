/*
 * Moves targets about and checks where the virtual cameras put the real one. Stage builds a scene
 * in which Follower tracks Hero while Close waits far off with a lower priority, and the tests
 * then read the position of Main, which the cameras drive as frames run. Expected positions follow
 * from the size of the view, 8 units to either side of its centre and 4.5 up and down. The last
 * test calls the confining function directly, without a world.
 */
#include "platform/camera/virtual_camera.h"

#include "platform/camera/confinement.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

class VirtualCameraTest : public WorldTest {
protected:
    // The view is 16 by 9 units.
    VirtualCamera& Stage(const std::string& framing, const std::string& more = "") {
        // The framing text lands inside the braces of the framing field. The other text follows
        // the closed VirtualCamera entry, so it has to begin with a comma and name a further
        // component.
        Make(R"(
children:
  - {name: Main, components: {Camera: {}}}
  - {name: Hero, at: [3, 1]}
  - {name: Bounds, at: [10, 0], components: {PolygonCollider: {enabled: false, points: [[-20, -2], [20, -2], [20, 20], [-20, 20]]}}}
  - {name: Close, at: [100, 0], components: {VirtualCamera: {priority: 5, size: 2.5, blend: 1}}}
  - {name: Follower, components: {VirtualCamera: {size: 4.5, follow: /Hero, framing: {)" +
             framing + "}}" + more + "}}");
        RunFrames();
        return At("Follower").Get<VirtualCamera>();
    }
    void MoveHero(Vec2 velocity, int frames, double frameRate = 60) {
        for (int frame = 0; frame < frames; ++frame) {
            // The hero moves before the frame runs, so the camera already sees the new position in
            // that frame.
            At("Hero").SetPosition(At("Hero").Position() + velocity / static_cast<float>(frameRate));
            world.RunFrame(1 / frameRate);
        }
    }
    Vec2 View() { return At("Main").Position(); }
};

TEST_F(VirtualCameraTest, FramesItsTargetFromTheFirstFrameAndStaysPutWithoutOne) {
    VirtualCamera& camera = Stage("screen: [0.25, 0.75]");
    // A quarter of 1280 pixels is 320 and three quarters of 720 is 540.
    EXPECT_TRUE(Near(At("Main").Get<Camera>().WorldToScreenPoint({3, 1}), {320, 540}, 0.1f));

    At("Hero").DestroyNow();
    camera.GetObject().SetPosition({-7, 2});
    Run(0.1f);
    EXPECT_TRUE(Near(View(), {-7, 2}));
}

TEST_F(VirtualCameraTest, LagsAlikeAtAnyFrameRate) {
    VirtualCamera& camera = Stage("damping: [2, 0]");
    for (const int frameRate : {20, 60, 144}) {
        // Snapping drops the lag left by the previous rate, so each rate starts level with the
        // hero.
        camera.Snap();
        RunFrames();
        MoveHero({6, 6}, frameRate / 2, frameRate);
        // The hero covers 3 units in half a second. The lag matches a gap that decays by 99% in 2
        // seconds: 6 / 2.3026 * (1 - 0.3162) = 1.7817. Height has no damping and so no lag.
        EXPECT_TRUE(Near(At("Hero").Position() - View(), {1.7817f, 0}, 2e-3f)) << frameRate;
    }
}

TEST_F(VirtualCameraTest, ZonesLetSmallMovesGoAndKeepAFastTargetInView) {
    VirtualCamera& camera = Stage("deadZone: 0.25, softZone: 0.5, damping: 3");
    // The dead zone is a quarter of the view, 2 units to either side, so a move of 1 unit leaves
    // the view alone. The soft zone is half the view, which lets the fast fall get 2.25 units
    // ahead at most.
    MoveHero({1, 0}, 60);
    EXPECT_TRUE(Near(View(), {3, 1}));
    MoveHero({0, -80}, 60);
    EXPECT_NEAR(View().y - At("Hero").Position().y, 2.25f, 0.01f);

    camera.SetFollow(&At("Close"));
    RunFrames();
    EXPECT_LT(View().x, 10) << "a new target is approached, not jumped to";
}

TEST_F(VirtualCameraTest, TheHighestPriorityTakesOverWithABlendInRealTime) {
    Stage("");
    world.Time().SetScale(0);
    At("Close").Get<VirtualCamera>().SetPriority(20);
    Run(0.5f);
    // Halfway through the blend of 1 second, (3, 1) and (100, 0) meet at (51.5, 0.5), and sizes
    // 4.5 and 2.5 at 3.5.
    EXPECT_TRUE(Near(View(), {51.5f, 0.5f}, 0.01f));
    EXPECT_NEAR(At("Main").Get<Camera>().Size(), 3.5f, 0.01f);
    At("Close").SetActive(false);
    RunFrames();
    EXPECT_NEAR(View().x, 51.5f, 1);
    Run(0.5f);
    EXPECT_TRUE(Near(View(), {3, 1}));
}

TEST_F(VirtualCameraTest, ShowsNothingOutsideItsConfiningShape) {
    Stage("", ", CameraConfiner: {shape: /Bounds}");
    MoveHero({30, 0}, 120);
    // The shape ends at x = 30 and y = -2 in the world, so the centre stops at 30 - 8 = 22 and -2
    // + 4.5 = 2.5.
    EXPECT_TRUE(Near(View(), {22, 2.5f}));
}

TEST_F(VirtualCameraTest, FollowsASteppedBodyWithoutJudder) {
    VirtualCamera& camera = Stage("");
    Object& ball = Make("components: {Rigidbody: {gravityScale: 0}}");
    ball.Get<Rigidbody>().SetVelocity({9, 0});
    camera.SetFollow(&ball);
    // The camera needs time to catch up before its speed can be compared with the ball's.
    Run(3);
    for (const int frameRate : {60, 144}) {
        for (int frame = 0; frame < 20; ++frame) {
            const float before = View().x;
            world.RunFrame(1.0 / frameRate);
            EXPECT_NEAR((View().x - before) * static_cast<float>(frameRate), 9, 0.01f) << frameRate;
        }
    }
}

TEST(Confinement, CentresALargeViewAndRespectsANotch) {
    const Vec2 corner[] = {{0, 0}, {20, 0}, {20, 20}, {10, 20}, {10, 6}, {0, 6}};
    // The second argument is half the view's size. Under the notch the ceiling is at 6, so the
    // centre may rise to 4. Beside the notch the wall is at 10, so it stays at 12 or more. A view
    // 60 wide cannot fit into 20 and is centred at 10.
    EXPECT_TRUE(Near(ConfineView({3, 5}, {2, 2}, corner), {3, 4}));
    EXPECT_TRUE(Near(ConfineView({11, 15}, {2, 2}, corner), {12, 15}));
    EXPECT_TRUE(Near(ConfineView({50, 3}, {30, 2}, corner), {10, 3}));
}

}  // namespace
}  // namespace tumbleyard
