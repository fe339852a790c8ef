/*
 * Feeds presses, moves and releases to the input and steps it frame by frame, checking what a game
 * would see. Events wait for BeginFrame, which spreads a press and its release over separate
 * frames so that neither is lost. The last test puts an action map on top, whose actions follow
 * the held keys while it is enabled.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/input/input_actions.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

// The phases of a finger over the next frames, a letter a frame: Began, Moved, Stationary, Ended, Cancelled or '-'.
std::string Phases(Input& input, int finger, int frames) {
    std::string letters;
    for (int frame = 0; frame < frames; ++frame) {
        input.BeginFrame();
        const Touch* touch = input.FindTouch(finger);
        // Cancelled is asked first because it overrides the phase. The letters must keep the order
        // of the phase enum, whose value is the index.
        letters += !touch ? '-' : touch->cancelled ? 'C' : "BMSE"[static_cast<int>(touch->phase)];
    }
    return letters;
}

TEST(Input, MovesWithinAFrameAddUpToItsDelta) {
    Input input;
    input.PressFinger(3, {10, 10});
    input.MoveFinger(3, {15, 10});
    input.MoveFinger(3, {20, 30});

    EXPECT_EQ(Phases(input, 3, 1), "B");
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    // Both moves came before the first frame, which shows the press alone. The second frame joins
    // them into one delta, from (10, 10) to (20, 30).
    EXPECT_EQ(Phases(input, 3, 1), "M");
    EXPECT_EQ(input.Touches()[0].delta, Vec2(10, 20));
    EXPECT_EQ(Phases(input, 3, 1), "S");
    EXPECT_EQ(input.Touches()[0].delta, Vec2());
}

TEST(Input, TapsAndKeystrokesQuickerThanAFrameAreAllSeen) {
    Input input;
    for (int tap = 0; tap < 2; ++tap) {
        input.PressFinger(0, {1, 1});
        input.ReleaseFinger(0);
    }
    EXPECT_EQ(Phases(input, 0, 5), "BEBE-");

    input.PressKey(Key::Space);
    input.ReleaseKey(Key::Space);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::Space) && input.KeyHeld(Key::Space));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyUp(Key::Space) && !input.KeyHeld(Key::Space));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyUp(Key::Space));
}

TEST(Input, ThePointerDoesNotJumpToASecondFinger) {
    Input input;
    input.PressFinger(1, {1, 1});
    input.PressFinger(0, {9, 9});
    input.BeginFrame();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.Touches()[0].finger, 1);

    input.ReleaseFinger(1);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerUp());
    input.BeginFrame();
    // Finger 0 is still down, yet the pointer stays released at the place where finger 1 left it.
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(1, 1));

    input.ReleaseFinger(0);
    input.PressFinger(1, {5, 5});
    input.BeginFrame();
    // The new press of finger 1 shows in this second frame, after the lift of finger 0.
    input.BeginFrame();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), Vec2(5, 5));
}

TEST(Input, CancellingEndsEveryPressEvenOneNotYetSeen) {
    Input input;
    input.PressKey(Key::D);
    input.PressFinger(2, {1, 1});
    input.CancelAll();

    // The press still gets its frame before the cancellation, and the key is let go in that same
    // second frame.
    EXPECT_EQ(Phases(input, 2, 2), "BC");
    EXPECT_TRUE(input.PointerUp());
    EXPECT_TRUE(input.KeyUp(Key::D));
    // A late release of the cancelled finger must not bring it back.
    input.ReleaseFinger(2);
    EXPECT_EQ(Phases(input, 2, 1), "-");
}

using InputActionTest = WorldTest;

TEST_F(InputActionTest, ActionsFollowTheKeysOnlyWhileTheMapIsEnabled) {
    Input& input = world.Get<Input>();
    InputActionMap map(world, "Keyboard");
    const InputAction& move = map.AddDirection("Move", Key::W, Key::S, Key::A, Key::D);
    InputAction& jump = map.AddButton("Jump", Key::Space);
    std::string heard;
    jump.Started.Add(&map, [&] { heard += "started "; });
    jump.Cancelled.Add(&map, [&] { heard += "cancelled "; });

    for (const Key key : {Key::W, Key::A, Key::Space}) input.PressKey(key);
    RunFrames();
    EXPECT_EQ(heard, "");

    map.Enable();
    RunFrames(2);
    // W is up at 90 degrees and A is left at 180, so together they point to 135. The keys went
    // down before the map was enabled and count because they are still held.
    EXPECT_NEAR(Distance(move.Value(), DirectionOf(135)), 0, 1e-5);
    map.Disable();
    // No frame runs after Disable, so the cancellation comes from that call itself, although Space
    // is still held.
    EXPECT_EQ(heard, "started cancelled ");
    EXPECT_EQ(move.Value(), Vec2());
}

}  // namespace
}  // namespace tumbleyard
