/*
 * Drives vehicles through simulated keys, taps and frames, then reads positions, motor speeds,
 * clip names and health to see what came of it. The parameterised fixture puts three vehicles
 * through the same scenarios on a track scene, while the plain tests cover seats, engine timing,
 * the mounted gun, ramming damage, smoke and the tank. The usual path is to spawn a vehicle and a
 * controlled character, take a seat with a key or a button, hold a direction and measure. Parts
 * are looked up by child name, so the tests lean on the names used in the prefabs.
 */
#include "platform/audio/audio_source.h"
#include "platform/inject/signal_bus.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/ui.h"
#include "player/control_test.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/guns/bullet.h"
#include "sandbox/simulation/puppet/standing_system.h"
#include "sandbox/simulation/vehicles/tank_logic.h"
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"

namespace tumbleyard::Sandbox {
namespace {

// The child at the path must exist, since the result of FindChild is used without a test. A part
// renamed in a prefab therefore fails here and not in an expectation.
template <class T>
T& PartOf(const Component& vehicle, const char* path) {
    return vehicle.GetObject().FindChild(path)->Get<T>();
}

// The back wheel's joint stands for the whole drive. Driving to the right gives a negative speed,
// so a car under way with D held reads below -500.
float MotorSpeedOf(const BaseVehicleLogic& vehicle) {
    return PartOf<WheelJoint>(vehicle, "BackWheel").MotorSpeed();
}

// Keeps what follows the last slash, so a clip id such as a/b/start gives "start". Without a slash
// rfind returns npos, and adding 1 wraps to 0, which keeps the whole id.
std::string EngineSoundOf(const BaseVehicleLogic& vehicle) {
    const std::string& id = PartOf<AudioSource>(vehicle, "Engine").Clip()->Id();
    return id.substr(id.rfind('/') + 1);
}

// Runs its tests once per vehicle name. GetIn has to come first in a test, because it fills the
// two references that the rest of the body uses.
class EveryDrivable : public ControlTest, public testing::WithParamInterface<const char*> {
protected:
    EveryDrivable() : ControlTest("sandbox/track") {}

    // The driver comes to stand behind it, since nobody stands in a vehicle.
    void GetIn(Vec2 at) {
        vehicle = SpawnVehicle(GetParam(), at);
        // The character appears half a unit clear of the left end: a vehicle 4 wide at x = -20
        // gets its driver at -22.5.
        driver = SpawnControlled(at - Vec2{vehicle->Width() / 2 + 0.5f, 0});
        Strike(Key::F);
        // Assertions of the ASSERT kind need a function that returns void, so GetIn hands over its
        // results in the fields.
        ASSERT_TRUE(driver->IsSeated());
    }
    Object& Chassis() const { return vehicle->GetObject(); }

    Ref<BaseVehicleLogic> vehicle;
    Ref<Character> driver;
};

// Records the worst values during the whole ride instead of looking once at the end, so a driver
// who is shaken loose and slips back still fails.
TEST_P(EveryDrivable, KeepsItsDriverInTheSeatOverBumpsAndLetsHimOut) {
    GetIn({-20, 0});
    const Object& seat = *Chassis().FindChild("Seat");
    float worstGap = 0;
    float worstLean = 0;
    player.PressKey(Key::D);
    ASSERT_TRUE(player.WaitUntil([&] {
        // Taken in the seat's own coordinates, which leaves out the vehicle's travel and tilt and
        // keeps just the driver's shift against the seat.
        worstGap = std::max(worstGap, Length(seat.ToLocal(BoneOf(*driver, CharacterBoneType::BodyDown).Position())));
        // The head sits well above the seat, so its height is left out and just the sideways lean
        // counts.
        worstLean = std::max(worstLean, std::abs(seat.ToLocal(BoneOf(*driver, CharacterBoneType::Head).Position()).x));
        return Chassis().Position().x > 26;
    }));
    player.ReleaseKey(Key::D);
    EXPECT_LT(worstGap, 0.1f);
    EXPECT_LT(worstLean, 0.4f);

    player.Wait(3);
    Strike(Key::F);
    // The starting point is read after he has got out, so the distance below is his own walk and
    // not the ride.
    const float from = XOf(*driver);
    player.HoldKey(Key::A, 1);
    EXPECT_LT(XOf(*driver), from - 3);
    EXPECT_NEAR(BoneOf(*driver).Position().y, 1.2f, 0.3f);
    EXPECT_EQ(HealthOf(*driver).Health(), HealthOf(*driver).MaxHealth());
}

// From a standstill at x = 36 there are six seconds to pass 51, an average of 2.5 units a second
// up the slope.
TEST_P(EveryDrivable, ClimbsThirtyFiveDegreesFromItsFoot) {
    GetIn({36, 0});
    player.PressKey(Key::D);
    EXPECT_TRUE(player.WaitUntil([&] { return Chassis().Position().x > 51; }, 6));
}

TEST_P(EveryDrivable, IsTiltedOverAndBackOntoItsWheels) {
    GetIn({100, 0});
    player.PressKey(Key::Q);
    ASSERT_TRUE(player.WaitUntil([&] { return Chassis().Rotation() > 110; }, 6));
    player.ReleaseKey(Key::Q);
    player.Wait(2);
    // Up().y is the cosine of the lean. Below 0.3 means more than about 72 degrees, so after two
    // seconds without the key it still lies over and E has something to undo.
    ASSERT_LT(Chassis().Up().y, 0.3f);
    player.PressKey(Key::E);
    // Above 0.9 means a lean of less than about 26 degrees.
    EXPECT_TRUE(player.WaitUntil([&] { return Chassis().Up().y > 0.9f; }, 4));
}

// The wall at 95 stands between the start at 75 and the zombie at 120, so the way to the zombie
// leads through it.
TEST_P(EveryDrivable, BreaksThroughAWoodenWallAndRunsAZombieDown) {
    GetIn({75, 0});
    Spawn("sandbox/props/wood-wall/wood-wall", {95, 1.5f});
    Character& zombie = SpawnPuppet({120, 0}, "sandbox/units/shambler/shambler");
    player.PressKey(Key::D);
    EXPECT_TRUE(player.WaitUntil([&] { return HealthOf(zombie).Health() < HealthOf(zombie).MaxHealth(); }, 8));
    // Rules out that the zombie was hurt near the wall because it had come to meet the vehicle.
    EXPECT_GT(Chassis().Position().x, 100);
}

// The vehicle's name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores. A name with a slash or a dash would have to be converted in the lambda.
INSTANTIATE_TEST_SUITE_P(Vehicles, EveryDrivable, testing::Values("bike", "car", "buggy"),
                         [](const auto& info) { return info.param; });

using VehicleTest = ControlTest;

TEST_F(VehicleTest, TheWheelsWaitForTheDriverAndOneWhoLeavesAtOnceStartsNothing) {
    BaseVehicleLogic& car = SpawnVehicle("car");
    Character& driver = SpawnControlled();
    // The direction is held before he gets in, so the standing wheels below show the engine's
    // delay and not a lack of input.
    player.PressKey(Key::D);
    player.Tap("DriveButton");
    EXPECT_EQ(EngineSoundOf(car), "start");
    player.Wait(0.4f);
    EXPECT_EQ(MotorSpeedOf(car), 0);
    player.ReleaseKey(Key::D);
    player.Tap("ExitVehicleButton");
    player.Wait(1.5f);
    // Goes straight to the vehicle, past the keys. If the start he broke off had been completed in
    // the meantime, this would turn the wheels.
    car.InputMovement({1, 0});
    player.Wait(0.2f);
    EXPECT_EQ(MotorSpeedOf(car), 0);
    EXPECT_EQ(EngineSoundOf(car), "stop");

    // The same car then has to start normally, so the attempt broken off earlier leaves nothing
    // behind that blocks it.
    Strike(Key::F);
    player.HoldKey(Key::D, 0.5f);
    EXPECT_LT(MotorSpeedOf(car), -500);
    EXPECT_EQ(EngineSoundOf(car), "engine");
    EXPECT_TRUE(driver.IsSeated());
}

TEST_F(VehicleTest, OnlyFreeSeatsAreOfferedAndAPassengerRidesAlong) {
    BaseVehicleLogic& car = SpawnVehicle("car");
    Character& passenger = SpawnControlled({}, "sandbox/units/pip/pip");
    Strike(Key::G);
    // With just the passenger's seat taken, the driving key must not move the car.
    player.HoldKey(Key::D, 0.5f);
    EXPECT_EQ(MotorSpeedOf(car), 0);
    Strike(Key::X);

    SpawnControlled({1.5f, 0});
    EXPECT_TRUE(player.Sees("DriveButton"));
    EXPECT_FALSE(player.Sees("RideButton"));
    Strike(Key::F);
    EXPECT_FALSE(car.HaveFreePlace());
    player.HoldKey(Key::D, 2);
    // Reads the passenger's own position, which proves that he was carried along and not left at
    // the start.
    EXPECT_GT(XOf(passenger), 8);
}

// Two cars parked nose to tail both offer their seats to the player between them: one press of the key is one seat,
// in the car whose seat is nearer, whichever car came first, and only that car drives off.
TEST_F(VehicleTest, OnePressGetsIntoOnlyTheNearerOfTwoCarsSideBySide) {
    // Runs both spawn orders, since a choice that merely took the first or the last car offered
    // would pass one of them.
    for (const bool nearerFirst : {false, true}) {
        SCOPED_TRACE(nearerFirst ? "the nearer came first" : "the nearer came second");
        // The one behind has its seat towards the gap between them.
        BaseVehicleLogic* behind = nullptr;
        BaseVehicleLogic* ahead = nullptr;
        // With nearerFirst true the list is true, false and the car behind is spawned first; with
        // false it is the other way round. The positions stay the same.
        for (const bool spawnBehind : {nearerFirst, !nearerFirst})
            (spawnBehind ? behind : ahead) = &SpawnVehicle("car", {spawnBehind ? -2.7f : 2.7f, 0});
        Character& driver = SpawnControlled();
        const Vec2 character = BoneOf(driver, CharacterBoneType::BodyDown).Position();
        const auto seatGap = [&](const BaseVehicleLogic& car) {
            return Distance(PartOf<VehicleSeatPlace>(car, "Seat").GetObject().Position(), character);
        };
        // Checks the setup: the expectations below name the car behind, which holds just as long
        // as its seat is the nearer one.
        ASSERT_LT(seatGap(*behind), seatGap(*ahead));
        const Ui& ui = GetWorld().Get<Ui>();
        ASSERT_TRUE(ui.IsShown(*behind->GetObject().FindChild("DriveButton")) &&
                    ui.IsShown(*ahead->GetObject().FindChild("DriveButton")));

        // Both buttons are on show at this moment, so one press has two seats to choose from.
        Strike(Key::F);
        EXPECT_TRUE(PartOf<VehicleSeatPlace>(*behind, "Seat").IsBusy());
        EXPECT_FALSE(PartOf<VehicleSeatPlace>(*ahead, "Seat").IsBusy());
        const Vec2 parked = ahead->GetObject().Position();
        // Driving left takes the car away from the other one, so a shift of the parked car could
        // not come from being pushed by it.
        player.HoldKey(Key::A, 1);
        EXPECT_LT(behind->GetObject().Position().x, -4);
        EXPECT_LT(Distance(ahead->GetObject().Position(), parked), 0.2f);
        // The second round uses the same places, so the cars and the driver have to be gone before
        // it spawns its own.
        for (Component* gone : std::initializer_list<Component*>{behind, ahead, &driver})
            gone->GetObject().DestroyNow();
    }
}

TEST_F(VehicleTest, ADriverWhoIsDestroyedOrKilledFreesTheSeatAndTheEngineStops) {
    // Two ways to lose a driver: the object goes away altogether, or the character dies and its
    // body remains.
    const std::function<void(Character&)> ends[] = {[](Character& driver) { driver.GetObject().Destroy(); },
                                                    [](Character& driver) { HealthOf(driver).DieImmediate(); }};
    for (const auto& end : ends) {
        BaseVehicleLogic& bike = SpawnVehicle("bike", {-30, 0});
        Character& driver = SpawnControlled({-30, 0});
        Strike(Key::F);
        player.PressKey(Key::D);
        player.Wait(1);
        // D is still down when the driver goes and stays down for four more seconds, so a held key
        // must not keep the bike running.
        end(driver);
        player.Wait(4);
        player.LetGo();
        EXPECT_TRUE(bike.HaveFreePlace());
        EXPECT_EQ(EngineSoundOf(bike), "stop");
        EXPECT_NEAR(MotorSpeedOf(bike), 0, 50);
        EXPECT_EQ(Controls(), "");
    }
}

TEST_F(VehicleTest, TheMountedGunHitsBothWaysAndNeverItsOwnDriver) {
    SpawnVehicle("buggy");
    Character& driver = SpawnControlled();
    Strike(Key::F);
    for (const auto& [x, key] : {std::pair{9.f, Key::Right}, {-9.f, Key::Left}}) {
        Character& zombie = SpawnPuppet({x, 0}, "sandbox/units/shambler/shambler");
        player.PressKey(key);
        EXPECT_TRUE(player.WaitUntil([&] { return zombie.IsDead(); }, 3));
        // The direction key stays down as well, so the driver's health at the end also answers for
        // this half second of raised aim.
        player.HoldKey(Key::Up, 0.5f);
        player.ReleaseKey(key);
    }
    EXPECT_EQ(HealthOf(driver).Health(), HealthOf(driver).MaxHealth());
}

// Someone on foot stops against a parked car and gets in from beside it. Driven, the car leaves its two riders alone
// and knocks down and hurts a bystander. The driver gets out without a jolt, walks out of the car and then into it.
TEST_F(VehicleTest, ACarStopsThoseOnFootAndStrikesThemOnlyWhenDrivenButNeverItsRiders) {
    // The car's ends measured from its position: with the car at 0, someone coming from the left
    // has to stop before -2.4.
    constexpr float kRear = -2.4f;
    constexpr float kFront = 2.45f;
    const BaseVehicleLogic& car = SpawnVehicle("car");
    const auto xOfCar = [&] { return car.GetObject().Position().x; };
    Character& passenger = SpawnControlled({-7, 0}, "sandbox/units/basil/basil");
    player.HoldKey(Key::D, 3);
    EXPECT_LT(XOf(passenger), xOfCar() + kRear);
    ASSERT_TRUE(player.Sees("RideButton"));
    Strike(Key::G);
    Strike(Key::X);
    Character& driver = SpawnControlled({-7, 0});
    player.HoldKey(Key::D, 3);
    EXPECT_LT(XOf(driver), xOfCar() + kRear);
    // Two people have walked against the car for three seconds each by now, and it may have given
    // way by half a unit at most.
    EXPECT_NEAR(xOfCar(), 0, 0.5f);
    Strike(Key::F);
    ASSERT_TRUE(driver.IsSeated() && passenger.IsSeated());

    Character& bystander = SpawnPuppet({14, 0}, "sandbox/units/pip/pip");
    const auto& standing = bystander.GetObject().Get<StandingSystem>();
    bool knockedDown = false;
    player.PressKey(Key::D);
    EXPECT_TRUE(player.WaitUntil(
        [&] {
            // Remembered across frames, because the fall and the loss of health need not show in
            // the same frame and he may be up again by then.
            knockedDown |= standing.GetState() != StandingState::Active;
            return knockedDown && HealthOf(bystander).Health() < HealthOf(bystander).MaxHealth();
        },
        6));
    player.ReleaseKey(Key::D);
    player.Wait(3);
    EXPECT_EQ(HealthOf(driver).Health(), HealthOf(driver).MaxHealth());
    EXPECT_EQ(HealthOf(passenger).Health(), HealthOf(passenger).MaxHealth());

    float fastest = 0;
    player.HoldKey(Key::F, 0.05f);
    // Looks at the bones frame by frame for one second after the key, so that a short jolt on
    // leaving the seat is caught.
    for (int frame = 0; frame < Playtest::Player::kFramesPerSecond; ++frame) {
        player.Step();
        for (const CharacterBone* bone : driver.Bones())
            fastest = std::max(fastest, Length(bone->RigidBody2D().Velocity()));
    }
    EXPECT_FALSE(driver.IsSeated());
    EXPECT_LT(fastest, 4.5f);
    player.HoldKey(Key::D, 2);
    EXPECT_GT(XOf(driver), xOfCar() + kFront + 1);
    // Walking back for as long as he walked out would bring him to the car again, and its front
    // has to stop him.
    player.HoldKey(Key::A, 2);
    EXPECT_GT(XOf(driver), xOfCar() + kFront);
    EXPECT_EQ(HealthOf(driver).Health(), HealthOf(driver).MaxHealth());
}

// The expected values fit (speed² - 4) / (104 - 4) * 50, cut to a whole number. 1.9 gives 3.61,
// which is under the limit, so 0; 6.01 gives 36.12 and 16.06, so 16; 12.01 gives 144.24 and 70.12,
// so 70. The upper limit of 104 thus does not cap the damage.
TEST_F(VehicleTest, RammingDamageGrowsWithTheSquaredSpeedPastItsLimit) {
    for (const auto& [speed, damage] : {std::pair{1.9f, 0}, {6.01f, 16}, {12.01f, 70}}) {
        Object& target = Make(R"(
components: {BoxCollider: {}, HealthComponent: {maxHealth: 100}, VehicleHealthPart: {}})",
                              {2, 10});
        Object& ram = Make(R"(
components:
  Rigidbody: {gravityScale: 0}
  BoxCollider: {}
  Stamp: {}
  VehicleDamager: {hitLimit: [4, 104], damageLimit: 50, stamp: ., rigidbody: ., destructableData: {}})",
                           {0, 10});
        // Without gravity the ram keeps its height and meets the target level, at the speed it was
        // given.
        ram.Get<Rigidbody>().SetVelocity({speed, 0});
        player.Wait(1);
        EXPECT_EQ(target.Get<HealthComponent>().Health(), 100 - damage) << "at " << speed;
        target.DestroyNow();
        ram.DestroyNow();
    }
}

TEST_F(VehicleTest, ItSmokesFromHalfItsHealthAndItsEndIsSignalledOnce) {
    BaseVehicleLogic& car = SpawnVehicle("car");
    player.Step();
    Scope listener;
    int ends = 0;
    player.Service<SignalBus>().Subscribe<CarDestroySignal>(&listener, [&] { ++ends; });
    HealthComponent& health = HealthOf(car);
    const auto& smoke = PartOf<ParticleSystem>(car, "Smoke");
    // Stops one point short of half: with a maximum of 100 this leaves 51, the next point makes it
    // 50 and starts the smoke, and healing one ends it again.
    health.ApplyDamage(health.MaxHealth() / 2 - 1);
    EXPECT_FALSE(smoke.IsEmitting());
    health.ApplyDamage(1);
    EXPECT_TRUE(smoke.IsEmitting());
    health.Heal(1);
    EXPECT_FALSE(smoke.IsEmitting());

    health.DieImmediate();
    // Killing it a second time must not send the signal again.
    health.DieImmediate();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(PartOf<ParticleSystem>(car, "Wreck").IsEmitting());
    EXPECT_TRUE(PartOf<AudioSource>(car, "Wreck").IsPlaying());
}

TEST_F(VehicleTest, TheTankRollsAndFiresAtOnePaceUntilItIsToldToStop) {
    auto& tank = Spawn("sandbox/vehicles/tank/tank", {-10, 1}).Get<TankLogic>();
    // Counts the frames' increases in live bullets. Numbers of 0, 1, 1, 0, 1 in turn make two
    // shots, as a bullet that vanishes is not subtracted.
    const auto countShots = [&](float seconds) {
        int shots = 0;
        size_t flying = player.FindAll<Bullet>().size();
        for (int frame = 0; frame < static_cast<int>(seconds * Playtest::Player::kFramesPerSecond); ++frame) {
            player.Step();
            // Stores the new number and hands back the old one, so the next frame compares with
            // this one.
            const size_t before = std::exchange(flying, player.FindAll<Bullet>().size());
            if (flying > before) shots += static_cast<int>(flying - before);
        }
        return shots;
    };
    // The tank fires before it is told to. Counting starts right after a bullet has appeared, a
    // known point in its rhythm, and the further order to shoot must not add a second one.
    ASSERT_TRUE(player.WaitUntil([&] { return player.Find<Bullet>() != nullptr; }));
    tank.StartShooting(true);
    EXPECT_EQ(countShots(7), 2);
    EXPECT_GT(tank.GetObject().Position().x, -7);

    tank.StartShooting(false);
    tank.SetDirection(0);
    const float from = tank.GetObject().Position().x;
    EXPECT_EQ(countShots(4), 0);
    // A direction of 0 does not hold the tank in place here: it has to go back more than 2 units
    // to the left in these four seconds.
    EXPECT_LT(tank.GetObject().Position().x, from - 2);
}

// No key is pressed to get in: the spawned object has to bring its character already seated and
// under control.
TEST_F(VehicleTest, TheBikeRunsHeroStartsInTheSaddle) {
    Spawn("sandbox/units/player-on-bike");
    player.Wait(1);
    EXPECT_EQ(Controls(), "move tilt get-out");
    player.HoldKey(Key::D, 2);
    EXPECT_GT(XOf(player.Get<Character>()), 10);
}

}  // namespace
}  // namespace tumbleyard::Sandbox
