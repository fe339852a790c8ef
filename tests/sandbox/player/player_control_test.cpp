/*
 * Steers characters with keys, stick and buttons and checks who is in control, which controls are
 * on the screen and what the character does. Most tests take a character with SpawnControlled, or
 * by clicking its mark, then change its situation with a weapon, a vehicle, a win, a death or a
 * destroyed object. Controls() sums up the result as a string, so an expected string also rules
 * out controls that should be gone. Keys pressed with PressKey stay down across later steps, and
 * several tests rely on that.
 */
#include "platform/inject/signal_bus.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "player/control_test.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/guns/bullet.h"
#include "sandbox/simulation/player/playable_character_mark.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {
namespace {

class PlayerControlTest : public ControlTest {
protected:
    // The weapon appears at the character's place and gets one step before it is picked up; the
    // wait lets the controls change to suit it. The returned reference lets a test destroy the
    // weapon later.
    PickableWeapon& Arm(Character& character, const std::string& name) {
        auto& weapon = Spawn("sandbox/weapons/" + name + "/" + name, {XOf(character), 1}).Get<PickableWeapon>();
        player.Step();
        character.PickUpWeapon(weapon);
        player.Wait(0.4f);
        return weapon;
    }
    // Bullets that are still on their way get time to arrive first.
    bool KeepsFiring() {
        // A bullet seen within the half second after the wait must come from a new shot. A weapon
        // that pauses for longer than that between shots could be taken for a silent one.
        player.Wait(2);
        return player.WaitUntil([&] { return player.Find<Bullet>() != nullptr; }, 0.5f);
    }
    static LookSide SideOf(const Character& character) {
        return character.GetObject().Get<PuppetRotator>().GetLookSide();
    }
};

// The first click comes too early and is ignored; the second, 0.6 seconds later, takes control and
// hides the mark.
TEST_F(PlayerControlTest, TheMarkGivesControlAfterItsFirstSecondAndTheExitButtonTakesItBack) {
    Character& character = SpawnPuppet({}, "sandbox/units/rusty/rusty");
    auto& mark = player.Get<PlayableCharacterMark>();
    mark.Click();
    EXPECT_FALSE(character.UnderPlayerControll());
    player.Wait(0.6f);
    mark.Click();
    player.Wait(0.4f);
    EXPECT_EQ(Controls(), kOnFoot);
    EXPECT_FALSE(player.Sees("Mark"));

    player.HoldKey(Key::D, 1);
    EXPECT_GT(XOf(character), 3);
    // The key is still down when the exit button is tapped, so the character has to stop because
    // control has ended and not because the key came up.
    player.PressKey(Key::A);
    player.Tap("ExitCharacterButton");
    player.Wait(0.5f);
    const float stoppedAt = XOf(character);
    player.Wait(1);
    EXPECT_NEAR(XOf(character), stoppedAt, 0.1f);
    EXPECT_EQ(Controls(), "");
    EXPECT_TRUE(player.Sees("Mark"));
    EXPECT_TRUE(player.Service<CameraController>().CanMove());
}

// The mark's tap area grows with the view, from the least to the most of the camera's bounds, whatever changed the
// view's size: a location's set-up, the wheel, or a drive whose auto-zoom sizes the view for a bystander's mark and
// leaves it larger when the driver gets out. The camera tells of a size only when something sized the view, and of
// every turn of the wheel, also one that a bound stops.
TEST_F(PlayerControlTest, TheMarksTapAreaFollowsTheViewWhateverChangedItsSize) {
    auto& camera = player.Service<CameraController>();
    Scope listener;
    int told = 0;
    camera.OnChangeZoom.Add(&listener, [&] { ++told; });
    // Sets the counter back before the action, so each result covers that action alone.
    const auto toldOver = [&](const std::function<void()>& action) {
        told = 0;
        action();
        return told;
    };
    Character& character = SpawnPuppet({}, "sandbox/units/rusty/rusty");
    // Looked up while there is one character in the yard; the second one below brings a mark of
    // its own, which is why that one is reached through its puppet.
    auto& mark = player.Get<PlayableCharacterMark>();
    const auto& area = mark.GetObject().Get<CircleCollider>();
    const auto& bystanders = SpawnPuppet({-6, 0}, "sandbox/units/rusty/rusty")
                                 .GetObject()
                                 .FindInChildren<PlayableCharacterMark>()
                                 ->GetObject()
                                 .Get<CircleCollider>();
    // The radius runs from 0.45 at the least zoom to 0.8 at the most; halfway between the bounds
    // it is 0.625.
    const auto expected = [&] {
        return Lerp(0.45f, 0.8f, InverseLerp(camera.MinZoom(), camera.MaxZoom(), camera.CurrentZoom()));
    };
    for (const float zoom : {camera.MaxZoom(), camera.MinZoom()}) {
        camera.SetZoom(zoom);
        player.Step(2);
        EXPECT_FLOAT_EQ(area.Radius(), expected()) << zoom;
    }
    EXPECT_EQ(toldOver([&] { player.Step(30); }), 0);
    EXPECT_EQ(toldOver([&] { player.TurnWheel(1); }), 1) << "at the least zoom already";
    EXPECT_EQ(toldOver([&] { player.TurnWheel(-1); }), 1);
    EXPECT_GT(camera.CurrentZoom(), camera.MinZoom());
    EXPECT_FLOAT_EQ(area.Radius(), expected());

    BaseVehicleLogic& buggy = SpawnVehicle("buggy", {XOf(character) + 2, 0});
    player.Wait(1);
    mark.Click();
    player.Wait(0.4f);
    Strike(Key::F);
    ASSERT_TRUE(character.IsSeated());
    // During the ride the bystander's area is compared; the driver's own is compared again after
    // getting out.
    player.HoldKey(Key::D, 2);
    EXPECT_FLOAT_EQ(bystanders.Radius(), expected());
    Strike(Key::F);
    ASSERT_FALSE(character.IsSeated());
    player.Step(2);
    EXPECT_GT(camera.CurrentZoom(), camera.MinZoom() + 1);
    EXPECT_FLOAT_EQ(area.Radius(), expected());
    EXPECT_EQ(toldOver([&] { player.Step(30); }), 0);
    const float left = camera.CurrentZoom();
    // Applies the buggy's camera set-up without a ride. One step later the zoom may differ by no
    // more than 0.1, so the view does not jump back to a starting size.
    camera.SetUpCameraConfig(*buggy.GetCameraConfig(), &buggy.GetObject().Get<Rigidbody>());
    player.Step();
    EXPECT_NEAR(camera.CurrentZoom(), left, 0.1f) << "the next ride sets out from the view the last one left";
}

// A and D together add up to no direction, so the walk to the left can come only from the stick,
// which is held 200 pixels to the left of its centre.
TEST_F(PlayerControlTest, TheStickSteersWhenTheKeysCancelOutAndButtonAndKeyBothJump) {
    Character& character = SpawnControlled();
    player.Press("MoveJoystick");
    player.Move(Playtest::Target::Pixel{player.Locate("MoveJoystick") - Vec2{200, 0}});
    player.PressKey(Key::A);
    player.HoldKey(Key::D, 1);
    player.LetGo();
    EXPECT_LT(XOf(character), -3);

    const auto isInTheAir = [&] { return BoneOf(character).Position().y > 2.2f; };
    player.Tap("JumpButton");
    EXPECT_TRUE(player.WaitUntil(isInTheAir, 1));
    // Gives the character time to land; otherwise the first jump could pass for the one made with
    // the key.
    player.Wait(1.5f);
    player.PressKey(Key::Space);
    EXPECT_TRUE(player.WaitUntil(isInTheAir, 1));
}

TEST_F(PlayerControlTest, AGunFacesWithTheAimAndAClubWithTheWalk) {
    Character& character = SpawnControlled();
    Arm(character, "smg");
    EXPECT_EQ(Controls(), "move aim jump drop let-go");
    // Walking left leaves the gun facing right; aiming left turns it. The bat part then starts
    // from the left side, so that walking right calls for a turn.
    player.HoldKey(Key::A, 0.3f);
    EXPECT_EQ(SideOf(character), LookSide::Right);
    player.HoldKey(Key::Left, 0.3f);
    EXPECT_EQ(SideOf(character), LookSide::Left);

    Arm(character, "bat");
    player.PressKey(Key::Up);
    player.HoldKey(Key::D, 0.3f);
    EXPECT_EQ(SideOf(character), LookSide::Left) << "not in the middle of a swing";
    player.ReleaseKey(Key::Up);
    player.HoldKey(Key::D, 0.3f);
    EXPECT_EQ(SideOf(character), LookSide::Right);

    Strike(Key::Q);
    EXPECT_EQ(character.GetPickableWeapon(), nullptr);
    EXPECT_EQ(Controls(), kOnFoot);
}

// The fire key stays down while X ends control, so the fire has to stop without a release. After
// the mark is clicked again, "aim" and "drop" among the controls show that the gun is still in the
// hand.
TEST_F(PlayerControlTest, LettingGoOfAShooterStopsTheFireAndTakingItAgainBringsBackTheGun) {
    Character& character = SpawnControlled();
    Arm(character, "smg");
    player.PressKey(Key::Right);
    ASSERT_TRUE(KeepsFiring());
    Strike(Key::X);
    EXPECT_FALSE(KeepsFiring());
    EXPECT_EQ(Controls(), "");

    player.LetGo();
    player.Get<PlayableCharacterMark>().Click();
    player.Wait(0.4f);
    EXPECT_EQ(Controls(), "move aim jump drop let-go");
}

TEST_F(PlayerControlTest, AWinStopsTheCharacterAndItsFireForGood) {
    Character& character = SpawnControlled();
    Arm(character, "smg");
    // Both keys stay down past the win, so the shooting and the walking have to be ended by the
    // signal.
    player.PressKey(Key::Right);
    player.PressKey(Key::D);
    player.Wait(0.5f);
    player.Service<SignalBus>().Fire<WinSignal>();
    EXPECT_FALSE(KeepsFiring());
    // Read after KeepsFiring has let more than two seconds pass, so the character has come to rest
    // and further movement would be a response to the keys.
    const Vec2 stoppedAt = BoneOf(character).Position();
    // The win window puts the jump button away, but the jump key is read by the control itself.
    player.PressKey(Key::Space);
    EXPECT_FALSE(player.WaitUntil([&] { return BoneOf(character).Position().y > stoppedAt.y + 0.3f; }, 1));
    EXPECT_LT(Distance(BoneOf(character).Position(), stoppedAt), 0.1f);
}

TEST_F(PlayerControlTest, DeathIsSignalledOnceAndEndsControlForGood) {
    Character& character = SpawnControlled();
    Scope listener;
    int deaths = 0;
    player.Service<SignalBus>().Subscribe<PlayerDieSignal>(&listener, [&] { ++deaths; });
    HealthOf(character).DieImmediate();
    // A second report of the same death must not send a second signal, and the attempt to start
    // control afterwards must have no effect. The hidden mark leaves the player no way to take the
    // body again.
    character.OnDead();
    character.GetObject().Get<ControllInterlayer>().StartControll();
    player.Wait(0.5f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Controls(), "");
    EXPECT_FALSE(player.Sees("Mark"));
}

// Takes away the gun, then the vehicle under its driver, then the character itself. After each
// loss the controls must shrink to what is left, and after the last one the camera must be free to
// move.
TEST_F(PlayerControlTest, WhateverIsDestroyedThePlayerKeepsTheControlsThatStillFit) {
    Character& character = SpawnControlled();
    PickableWeapon& gun = Arm(character, "smg");
    player.PressKey(Key::Right);
    gun.GetObject().Destroy();
    player.Wait(0.5f);
    EXPECT_EQ(Controls(), kOnFoot);

    BaseVehicleLogic& buggy = SpawnVehicle("buggy", {XOf(character), 0});
    player.Wait(0.5f);
    Strike(Key::F);
    EXPECT_EQ(Controls(), "move aim tilt get-out let-go");
    // The driver is still seated when the buggy goes, so the character has to come out on foot and
    // be able to walk, which the next key press checks.
    buggy.GetObject().Destroy();
    player.Wait(1.5f);
    EXPECT_EQ(Controls(), kOnFoot);
    const float from = XOf(character);
    player.HoldKey(Key::D, 1);
    EXPECT_GT(XOf(character), from + 3);

    character.GetObject().Destroy();
    player.Wait(0.5f);
    EXPECT_EQ(Controls(), "");
    EXPECT_TRUE(player.Service<CameraController>().CanMove());
}

// F boards and X gives up control, but the character stays in its seat. Clicking the mark has to
// bring back the vehicle's controls rather than those for walking.
TEST_F(PlayerControlTest, ACharacterLeftInASeatLeavesNoControlsBehindAndCanBeTakenAgain) {
    SpawnVehicle("buggy");
    Character& character = SpawnControlled();
    Strike(Key::F);
    Strike(Key::X);
    EXPECT_TRUE(character.IsSeated());
    EXPECT_EQ(Controls(), "");

    player.Get<PlayableCharacterMark>().Click();
    player.Wait(0.4f);
    EXPECT_EQ(Controls(), "move aim tilt get-out let-go");
    Strike(Key::F);
    EXPECT_FALSE(character.IsSeated());
    EXPECT_EQ(Controls(), kOnFoot);
}

TEST_F(PlayerControlTest, TheSlideControlFiresTheWayItWasDrawnAndNeverWalks) {
    // Defines a control prefab of its own and hands it to the character in place of the usual one,
    // so the drag below is handled by BulletPlayerControl.
    player.Service<Content>().Define("sandbox/slide-control", "components: {Player: {}, BulletPlayerControl: {}}");
    auto& character = Make(R"(
from: sandbox/units/player
components: {ControllInterlayer: {playerControllPrefab: sandbox/slide-control}})")
                          .Get<Character>();
    player.Wait(0.5f);
    Arm(character, "pistol");
    // The walking key must do nothing under this control; the position is checked against the
    // start, x = 0, after the drag.
    player.HoldKey(Key::D, 0.5f);
    player.Drag(Playtest::Target::Pixel{{700, 200}}, Playtest::Target::Pixel{{500, 200}}, 0.6f);
    player.Step(2);
    EXPECT_EQ(SideOf(character), LookSide::Left);
    EXPECT_NEAR(XOf(character), 0, 0.5f);
    const std::vector<Bullet*> bullets = player.FindAll<Bullet>();
    // A bullet's up vector is taken as its direction, so below -0.9 on x means almost straight
    // left, as the drag from 700 to 500 was drawn. An empty list fails here too. No further shots
    // may follow once the drag has ended.
    EXPECT_TRUE(std::any_of(bullets.begin(), bullets.end(),
                            [](const Bullet* bullet) { return bullet->GetObject().Up().x < -0.9f; }));
    EXPECT_FALSE(KeepsFiring());
}

}  // namespace
}  // namespace tumbleyard::Sandbox
