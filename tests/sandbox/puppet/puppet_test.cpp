/*
 * Moves a puppet through standing, walking, climbing, falling and being dragged, and measures its
 * bones to see whether the physics keeps it in shape. Input is held for a time or renewed each
 * frame, the simulation steps on, and the tests read the waist's position, the standing state and
 * the joints. IsUpright joins state, height and tilt into one verdict, while WatchJoints records
 * the worst joint gap of each frame for a check at the end. Stand lets a new puppet settle before
 * it is measured; Place gives it a single frame only.
 */
#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/simulation/character/character_animator.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/puppet/standing_system.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

using enum CharacterBoneType;
using WorldPoint = Playtest::Target::WorldPoint;

// Units per second with the stick fully tilted; a partial tilt scales it, so 0.4 means 1.6.
constexpr float kSpeed = 4;
constexpr float kWaistHeight = 1.2f;
// The parts overlap by more than this at every joint.
constexpr float kHiddenGap = 0.06f;

class PuppetTest : public SandboxTest {
protected:
    void Place(Vec2 at) {
        if (puppet) puppet->GetObject().DestroyNow();
        puppet = Spawn("sandbox/units/puppet/puppet", at).Get<Character>();
        player.Step();
    }
    // The second lets the body come to rest, so that later readings show the test's own input and
    // not the settling after the spawn.
    void Stand(Vec2 at) {
        Place(at);
        player.Wait(1);
    }
    // Sets the flag and also switches on the trigger object under the waist; the ladder tests call
    // this before they climb.
    void TakeControl() {
        puppet->SetUnderPlayerControll(true);
        puppet->GetObject().FindChild("Body/BodyDown/Trigger")->SetActive(true);
    }
    template <class T>
    T& Its() const {
        return puppet->GetObject().Get<T>();
    }
    Vec2 Waist() const { return BoneOf(*puppet).Position(); }
    StandingState Standing() const { return Its<StandingSystem>().GetState(); }
    // The state alone is not enough, as a body may count as active while bent or lifted. Pass the
    // height of the floor it stands on: with ground 2 the waist must be near 3.2. DeltaAngle wraps
    // the rotation, so 359 degrees counts as a tilt of 1.
    bool IsUpright(float ground = 0) const {
        return Standing() == StandingState::Active && std::abs(Waist().y - ground - kWaistHeight) < 0.1f &&
               std::abs(DeltaAngle(0, BoneOf(*puppet).Rotation())) < 10;
    }
    // Keeps widestGap up to date from now on.
    void WatchJoints() {
        // The gap only ever grows and is never reset, so one check after a loop covers every
        // puppet watched in it.
        GetWorld().On(Phase::EndOfFrame).Add(puppet.Get(), [this] {
            for (const HingeJoint* joint : puppet->GetObject().FindAllInChildren<HingeJoint>())
                widestGap = std::max(widestGap, joint->Separation());
        });
    }
    CharacterBone& Grab(CharacterBoneType type) {
        // The test drags the very bone it names, so the finger must neither pick another nor pan.
        player.Service<IDragService>().DisableService();
        player.Service<CameraController>().DisableMovement();
        // Looked up after the services are off and pressed before the drag begins, so a finger is
        // already down on the bone when it starts to follow.
        CharacterBone& bone = *puppet->FindBone(type);
        player.Press(bone);
        EXPECT_TRUE(bone.TryBeginDrag(bone.GetObject().Position()));
        return bone;
    }
    // The bone is dropped while the finger is still down; LetGo undoes Grab in reverse order.
    void LetGo(CharacterBone& bone) {
        bone.Drop();
        player.Release();
    }

    Ref<Character> puppet;
    float widestGap = 0;
};

TEST_F(PuppetTest, StandsForAMinuteWithoutDrifting) {
    Stand({0, 0});
    const Vec2 start = Waist();
    for (int second = 0; second < 60; ++second) {
        player.Wait(1);
        // Measured from the first position and not from the previous second, so a slow creep adds
        // up and fails too.
        ASSERT_LT(Distance(Waist(), start), 0.1f) << second;
        ASSERT_TRUE(IsUpright());
    }
}

TEST_F(PuppetTest, WalksBothWaysAtItsSpeedWithItsLegsStepping) {
    Stand({0, 0});
    for (const float input : {1.f, -1.f, 0.4f, -0.4f}) {
        SCOPED_TRACE(input);
        // Half a second to turn and gain speed, which keeps the change from the previous direction
        // out of the measured stretch.
        Steer(*puppet, {input, 0}, 0.5f);
        const float start = Waist().x;
        int steps = 0;
        float leadingLeg = 0;
        for (int frame = 0; frame < 120; ++frame) {
            player.Step();
            const float stride =
                DeltaAngle(BoneOf(*puppet, FrontLegUp).Rotation(), BoneOf(*puppet, BackLegUp).Rotation());
            // A step counts when the legs are over 25 degrees apart and the other one leads than
            // last time. Smaller strides never reach the exchange, so trembling around the
            // crossing adds nothing; the initial 0 makes the first wide stride count.
            if (std::abs(stride) > 25 && std::exchange(leadingLeg, Sign(stride)) != Sign(stride)) ++steps;
        }
        // The 120 frames last two seconds, hence the division. Full tilt must give 4 within 0.6,
        // and 0.4 must give 1.6 within 0.24.
        EXPECT_NEAR((Waist().x - start) / 2, input * kSpeed, std::abs(input) * kSpeed * 0.15f);
        EXPECT_GE(steps, 4);
        EXPECT_EQ(BoneOf(*puppet).IsMirrored(), input < 0);
    }
}

TEST_F(PuppetTest, WalksUpTheSlopeAndStandsOnIt) {
    Stand({-14, 0});
    // At 4 units per second this covers up to 6.4 units from -14, which ends on the slope, where
    // it must then rest for ten seconds without sliding. The later two seconds bring it to ground
    // of height 2.
    Steer(*puppet, {-1, 0}, 1.6f);
    Steer(*puppet, {0, 0}, 1);
    const Vec2 rest = Waist();
    EXPECT_LT(rest.x, -19);
    player.Wait(10);
    EXPECT_LT(Distance(Waist(), rest), 0.15f);

    Steer(*puppet, {-1, 0}, 2);
    Steer(*puppet, {0, 0}, 1);
    EXPECT_TRUE(IsUpright(2));
}

TEST_F(PuppetTest, TurnsOnTheSpotWithoutAJolt) {
    Stand({0, 0});
    int turns = 0;
    Its<PuppetRotator>().OnRotate.Add(puppet.Get(), [&] { ++turns; });
    // It starts facing right. -1 turns it, -0.001 and 0 keep it left, and 0.001, -1 and 1 turn it
    // once each, which makes four. A zero must keep the present side.
    for (const float side : {-1.f, -0.001f, 0.f, 0.001f, -1.f, 1.f}) {
        const Vec2 before = Waist();
        puppet->LookAt(side);
        for (int frame = 0; frame < 20; ++frame) {
            player.Step();
            ASSERT_LT(Distance(Waist(), before), 0.05f);
            for (const CharacterBone* bone : puppet->Bones()) ASSERT_LT(Length(bone->RigidBody2D().Velocity()), 0.7f);
        }
    }
    EXPECT_EQ(turns, 4);
}

TEST_F(PuppetTest, CrouchesOnlyWhenTheStickIsFarEnoughDown) {
    Stand({0, 0});
    Steer(*puppet, {0, -0.4f}, 1);
    EXPECT_TRUE(IsUpright());

    Steer(*puppet, {0, -1}, 1);
    EXPECT_LT(Waist().y, kWaistHeight - 0.35f);
    const float start = Waist().x;
    Steer(*puppet, {0.8f, -0.7f}, 1);
    // The crouch arrives at half the stick's value, -0.7 as -0.35, while the walk keeps its full
    // 0.8.
    EXPECT_TRUE(Near(Its<CharacterAnimator>().WalkParameter(), {-0.35f, 0.8f}));
    EXPECT_LT(Waist().y, kWaistHeight - 0.25f);
    EXPECT_GT(Waist().x - start, 2.4f);

    Steer(*puppet, {0, 0}, 1);
    EXPECT_TRUE(IsUpright());
}

TEST_F(PuppetTest, JumpsOnceWithAHopHoweverOftenItIsAskedAndLandsOnItsFeet) {
    Stand({0, 0});
    const AudioSource& chest = BoneOf(*puppet, CharacterBoneType::BodyUp).Get<AudioSource>();
    ASSERT_TRUE(player.WaitUntil([&] { return !chest.IsPlaying(); }, 3));
    float peak = 0;
    // Jump is asked for in every frame, also in the air. A second push there would carry the waist
    // well past the expected peak of 1.9.
    for (int frame = 0; frame < 55; ++frame) {
        puppet->Jump();
        player.Step();
        if (frame == 1) {
            EXPECT_TRUE(chest.IsPlaying());
        }
        peak = std::max(peak, Waist().y - kWaistHeight);
        if (frame == 33) {
            EXPECT_EQ(Its<CharacterAnimator>().LastState(), CharacterAnimationState::JumpEnd);
        }
    }
    EXPECT_NEAR(peak, 1.9f, 0.3f);
    player.Wait(0.5f);
    EXPECT_TRUE(IsUpright());
    EXPECT_EQ(Its<CharacterAnimator>().LastState(), CharacterAnimationState::Movement);
}

TEST_F(PuppetTest, ClimbsTheLadderAndUnderControlDropsOffTheLedgeOnItsFeet) {
    Stand({16, 0});
    TakeControl();
    WatchJoints();
    Steer(*puppet, {1, 0}, 1);
    // Pressing down at the foot of the ladder must do no harm before the climb.
    Steer(*puppet, {0, -1}, 1);
    Steer(*puppet, {0, 1}, 0.8f);
    Steer(*puppet, {0, 0}, 0.3f);
    const float hanging = Waist().y;
    EXPECT_GT(hanging, 3);
    player.Wait(1);
    EXPECT_NEAR(Waist().y, hanging, 0.1f);

    Steer(*puppet, {0.5f, 1}, 2);
    Steer(*puppet, {0, 0}, 1);
    EXPECT_TRUE(IsUpright(5)) << Waist().x << ' ' << Waist().y;

    puppet->InputMovement({1, 0});
    ASSERT_TRUE(player.WaitUntil([&] { return Waist().y < 3; }));
    // Under control the drop keeps the Active state in mid-air; a puppet that isn't controlled
    // goes into Fall when it walks off the ledge.
    EXPECT_EQ(Standing(), StandingState::Active);
    Steer(*puppet, {0, 0}, 1);
    EXPECT_TRUE(IsUpright());
    EXPECT_LT(widestGap, kHiddenGap);
}

TEST_F(PuppetTest, DropsWhenKilledOnTheLadder) {
    Stand({19.2f, 0});
    TakeControl();
    Steer(*puppet, {0, 1}, 1);
    ASSERT_GT(Waist().y, 4);
    puppet->OnDead();
    player.Wait(3);
    EXPECT_LT(Waist().y, 0.8f);
}

TEST_F(PuppetTest, FallsOffTheLedgeAndIsBackOnItsFeetSoonAfterLyingStill) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Each round builds its generator from its own seed, so the seed in the trace is enough to
        // repeat a failed fall.
        RandomSource random(seed);
        Stand({random.Range(25.f, 27.f), 5});
        WatchJoints();
        puppet->InputMovement({random.Range(0.3f, 1.f), 0});
        ASSERT_TRUE(player.WaitUntil([&] { return Standing() == StandingState::Fall; }));
        puppet->InputMovement({0, 0});
        random.Pick(puppet->Bones())->RigidBody2D().AddImpulse({random.Range(10.f, 30.f), random.Range(-10.f, 10.f)});
        // A jump asked for during the fall must not spoil the recovery.
        puppet->Jump();

        const auto liesStill = [&] {
            return Waist().y < 1 && Length(Its<PuppetMaster2D>().MainBody().Velocity()) < 0.1f;
        };
        // Lying still has to be seen first; otherwise a puppet that never went down would pass the
        // check for getting up.
        ASSERT_TRUE(player.WaitUntil(liesStill, 5));
        EXPECT_TRUE(player.WaitUntil([&] { return IsUpright(); }, 3));
    }
    EXPECT_LT(widestGap, kHiddenGap);
}

TEST_F(PuppetTest, IsDraggedThrownAndDroppedByAnyBoneWithoutStretching) {
    player.LoadScene("sandbox/flat");
    for (int type = 0; type <= static_cast<int>(BackArmDown); ++type) {
        SCOPED_TRACE(type);
        Stand({0, 0});
        // Every second bone is dragged with the puppet facing left, so both mirrored and plain
        // bodies are covered.
        if (type % 2) puppet->LookAt(-1);
        WatchJoints();
        CharacterBone& bone = Grab(static_cast<CharacterBoneType>(type));
        player.Move(WorldPoint{{-3, 6}}, 0.3f);
        player.Wait(1.5f);
        EXPECT_EQ(Standing(), StandingState::Doll);
        EXPECT_LT(Distance(bone.GetObject().Position(), {-3, 6}), 0.6f);

        // The finger goes below the floor, which presses the body against it, then swings left and
        // flings it right: 8 units in 0.4 seconds before the release.
        player.Move(WorldPoint{{0, -2}}, 0.15f);
        player.Wait(0.3f);
        player.Move(WorldPoint{{-6, 4}}, 0.3f);
        player.Move(WorldPoint{{2, 7}}, 0.4f);
        const float released = Waist().x;
        LetGo(bone);
        player.Wait(0.2f);
        ASSERT_TRUE(player.WaitUntil([&] { return IsUpright(); }, 10));
        EXPECT_GT(Waist().x, released + 3);
        EXPECT_LT(widestGap, kHiddenGap);
    }
}

TEST_F(PuppetTest, ADropBringsBackWhatItWasBeforeTheDrag) {
    Stand({0, 0});
    LetGo(Grab(Head));
    EXPECT_EQ(Standing(), StandingState::Active);

    Place({0, 6});
    ASSERT_EQ(Standing(), StandingState::Fall);
    LetGo(Grab(Head));
    EXPECT_EQ(Standing(), StandingState::Fall);

    // Killed in the middle of a drag, it must not return to the state from before the grab. A dead
    // body can still be grabbed again, and stays dead after that drop.
    CharacterBone& bone = Grab(Head);
    puppet->OnDead();
    LetGo(bone);
    LetGo(Grab(BodyUp));
    player.Wait(4);
    EXPECT_EQ(Standing(), StandingState::Dead);
    EXPECT_FALSE(Its<PuppetMaster2D>().IsActive());
}

TEST_F(PuppetTest, FacesLeftFromTheStartWhenThatIsItsSide) {
    puppet =
        Make("{from: sandbox/units/puppet/puppet, components: {PuppetRotator: {defaultSide: Left}}}").Get<Character>();
    player.Wait(1);
    EXPECT_TRUE(BoneOf(*puppet).IsMirrored());
    EXPECT_TRUE(IsUpright());
}

}  // namespace
}  // namespace tumbleyard::Sandbox
