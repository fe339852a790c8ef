/*
 * Drops, pushes and moves bodies in a small world and checks where they come to rest. Many
 * expected heights follow from a ground whose top is at 0 and a unit box, whose centre then rests
 * at 0.5. Some tests advance by fixed steps of 0.02 seconds, where exact speeds matter, and others
 * by seconds or frames. The last two compare the drawn positions with the simulated ones, since
 * drawing happens at a different rate than the steps.
 */
#include "physics/physics_test.h"
#include "platform/services/files.h"

namespace tumbleyard {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, EveryColliderKindRestsOnEveryKindOfGround) {
    // Each shape reaches 0.5 below its centre, so they share one resting height. The polygon has a
    // notch at its top and is therefore concave.
    const std::string shapes[] = {"BoxCollider: {}", "CircleCollider: {}", "CapsuleCollider: {size: [2, 1]}",
                                  "PolygonCollider: {points: [[-1, -0.5], [-1, 1], [0, 0], [1, 1], [1, -0.5]]}"};
    const std::string grounds[] = {"BoxCollider: {size: [4, 1], offset: [0, -0.5]}",
                                   "EdgeCollider: {points: [[2, 0], [0.3, 0], [-2, 0]]}"};
    std::vector<Object*> bodies;
    for (const std::string& ground : grounds) {
        for (const std::string& shape : shapes) {
            // Taken before the body is added, so it matches the index in the check below. Columns
            // 5 apart keep grounds 4 wide from touching.
            const float x = 5.f * bodies.size();
            Put("Ground", {x, 0}, ground);
            bodies.push_back(&Put("Body", {x, 2}, "Rigidbody: {}, " + shape));
        }
    }
    Run(3);
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_TRUE(Near(bodies[i]->Position(), {5.f * i, 0.5f}, 0.03f)) << i;
}

TEST_F(BodyTest, ForcesActByMassAndMovesLastOneStep) {
    Rigidbody& body = PutBox("Box", {}, "mass: 4, gravityScale: 0, angularDrag: 0");
    body.AddImpulse({8, 0});
    body.AddForce({0, 200});
    body.AddTorque(100);
    Step(2);
    // The impulse gives 8 / 4 = 2 along x. The force gives 200 / 4 * 0.02 = 1 along y, and would
    // give 2 if it lasted for both steps.
    EXPECT_TRUE(Near(body.Velocity(), {2, 1}));
    // A unit box of mass 4 has an inertia of 4 * (1 + 1) / 12 = 4 / 6, so the torque adds 3
    // radians a second during its one step.
    EXPECT_NEAR(body.AngularVelocity(), Degrees(100 * 0.02f / (4.f / 6)), 0.1f);

    body.SetGravityScale(1);
    body.GetObject().SetRotation(170);
    body.MoveRotation(-170);
    body.MovePosition({1, 1});
    Step();
    EXPECT_TRUE(Near(PlaceOf(body), {1, 1}));
    // From 170 to -170 the short way is 20 degrees onwards, so the rotation reads 190 instead of
    // swinging back through 0.
    EXPECT_NEAR(body.GetObject().Rotation(), 190, 0.01f);
    // The move replaces the earlier velocity and leaves none behind, even with gravity switched on
    // again.
    EXPECT_EQ(body.Velocity(), Vec2{});
    EXPECT_EQ(body.AngularVelocity(), 0);
}

TEST_F(BodyTest, AColliderBelongsToTheBodyAboveItThroughAnyChange) {
    PutGround();
    Object& holder = Put("Holder", {0, 3}, "");
    Object& foot = Put("Foot", {0, 2}, "BoxCollider: {size: [2, 1]}", &holder);
    Run(0.5f);
    // Without a body above it the collider is fixed and does not fall.
    EXPECT_TRUE(Near(foot.Position(), {0, 2}));

    Witness& witness = holder.Add<Witness>();
    holder.Add<Rigidbody>();
    Run(2);
    // The foot hangs 1 below its holder and is 1 high, so the holder rests at 1 + 0.5. The contact
    // is heard on the holder, which has the body, and not just on the foot.
    EXPECT_TRUE(Near(holder.Position(), {0, 1.5f}, 0.03f));
    EXPECT_EQ(witness.Take(), "+Ground");

    foot.SetLocalPosition({0, -0.5f});
    Run(2);
    EXPECT_TRUE(Near(holder.Position(), {0, 1}, 0.03f));

    holder.Get<Rigidbody>().RemoveNow();
    holder.SetPosition({0, 3});
    Rigidbody& box = PutBox("Box", {0, 4});
    Run(2);
    // With the body gone the foot is fixed again, half a unit below the holder at 3. Its top is
    // therefore at 3, and the box rests half a unit higher.
    EXPECT_TRUE(Near(PlaceOf(box), {0, 3.5f}, 0.03f));
}

TEST_F(BodyTest, ANestedBodyRidesAlongUnlessItIsDynamic) {
    PutGround();
    Rigidbody& carrier = PutBox("Carrier", {0, 5}, "type: kinematic");
    Object& loose = Put("Loose", {0, 0.52f}, "Rigidbody: {}, BoxCollider: {}", &carrier.GetObject());
    Object& held = Put("Held", {0, 8}, "Rigidbody: {type: kinematic}, BoxCollider: {}", &carrier.GetObject());
    Run(1);
    carrier.SetVelocity({1, 0});
    Step(100);
    // The dynamic child fell on its own and stays at x = 0 while its parent moves away.
    EXPECT_TRUE(Near(loose.Position(), {0, 0.5f}, 0.03f));
    // A hundred steps of 0.02 seconds at speed 1 carry the kinematic child 2 units. The query
    // after this shows that its collider came along, not just its object.
    EXPECT_TRUE(Near(held.Position(), {2, 8}));
    EXPECT_TRUE(physics.AnyInBox({2, 8}, {0.1f, 0.1f}, 0));
}

TEST_F(BodyTest, ASleepingBodyFallsWhenItsSupportGoes) {
    const std::function<void(Object&)> removals[] = {
        [](Object& shelf) { shelf.SetActive(false); },
        [](Object& shelf) {
            shelf.SetPosition({500, 0});
        },
        [](Object& shelf) { shelf.SetLayer(30); },
        [&](Object& shelf) { shelf.Get<Collider>().IgnoreCollision(At("Box").Get<Collider>()); },
        [&](Object&) { physics.SetLayersCollide(0, 0, false); },
    };
    // Prepares the removal by layer: a shelf moved to layer 30 no longer holds a box on layer 0.
    physics.SetLayersCollide(30, 0, false);
    for (const auto& remove : removals) {
        Object& shelf = PutGround();
        Rigidbody& box = PutBox("Box", {0, 0.6f});
        // Long enough for the box to settle and fall asleep, so the removal has to wake it.
        Run(2);
        remove(shelf);
        Run(1);
        EXPECT_LT(PlaceOf(box).y, -3) << &remove - removals;
        shelf.DestroyNow();
        box.GetObject().DestroyNow();
    }
}

TEST_F(BodyTest, TheProjectSetsGravityAndTheLayerMatrix) {
    const TemporaryFolder folder;
    WriteFileSafely(folder.Path() + "/project.yaml",
                    "{layers: {Ghost: 20, Wall: 31}, physics: {gravity: [0, -2], ignore: {Ghost: [Ghost, Wall]}}}");
    RuntimeOptions options{.contentFolders = content.Folders(), .dataFolder = folder.Path()};
    // The temporary folder goes in front of the usual ones, so its project file is met first.
    options.contentFolders.insert(options.contentFolders.begin(), folder.Path());
    Runtime project(options);
    const Physics& configured = project.GetWorld().Get<Physics>();
    EXPECT_EQ(configured.Gravity(), Vec2(0, -2));
    EXPECT_FALSE(configured.LayersCollide(20, 20));
    // The project names this pair from the side of Ghost; asking from the side of Wall must give
    // the same answer.
    EXPECT_FALSE(configured.LayersCollide(31, 20));
    EXPECT_TRUE(configured.LayersCollide(31, 31));
}

TEST_F(BodyTest, AOneWayPlatformCarriesOnlyFromAbove) {
    Collider& platform = Put("Platform", {0, 2}, "BoxCollider: {size: [4, 0.4], oneWay: true}").Get<Collider>();
    Rigidbody& jumper = PutBox("Jumper", {}, "fixedRotation: true");
    Witness& witness = jumper.GetObject().Add<Witness>();
    jumper.SetVelocity({0, 9});
    Run(0.6f);
    // By now the jumper has passed up through the platform, and that passage must not count as a
    // contact.
    EXPECT_EQ(witness.Take(), "");
    Run(2);
    // The platform's top is at 2.2, and half the box adds 0.5.
    EXPECT_TRUE(Near(PlaceOf(jumper), {0, 2.7f}, 0.03f));
    EXPECT_EQ(witness.Take(), "+Platform");

    // Half way through, the platform does not lift it back.
    platform.IgnoreCollision(jumper.GetObject().Get<Collider>());
    Run(0.25f);
    platform.IgnoreCollision(jumper.GetObject().Get<Collider>(), false);
    Run(1);
    EXPECT_LT(PlaceOf(jumper).y, 0);
}

TEST_F(BodyTest, BadNumbersAndShapesAreRefusedAndTheBodyLivesOn) {
    PutGround();
    Rigidbody& box = PutBox("Box", {0, 0.52f});
    Object& object = box.GetObject();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"refused a velocity",
         [&] {
             box.SetVelocity({NAN, 0});
         }},
        {"refused an impulse",
         [&] {
             box.AddImpulse({INFINITY, 0});
         }},
        {"refused a rotation", [&] { box.MoveRotation(NAN); }},
        {"refused a place",
         [&] {
             object.SetPosition({0, NAN});
         }},
        {"refused a scale of zero",
         [&] {
             object.SetLocalScale({0, 1});
         }},
        {"degenerate", [&] { Put("Flat", {}, "PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}"); }},
        {"degenerate", [&] { Put("Bow", {}, "PolygonCollider: {points: [[0, 0], [3, 2], [3, 0], [0, 1]]}"); }},
        {"query",
         [&] {
             physics.RaycastFirst({}, {NAN, 0}, 1);
         }},
    };
    for (const auto& [error, provoke] : cases) {
        provoke();
        // The errors are read after a step, so it does not matter whether the call or the step
        // reports them.
        Step();
        EXPECT_TRUE(Mentions(TakeErrors(), error));
        // Undoes the case that sets a scale of zero, so the next one starts from a whole box.
        object.SetLocalScale({1, 1});
        Run(0.5f);
        EXPECT_TRUE(Near(object.Position(), {0, 0.5f}, 0.03f)) << error;
    }
}

// The positions at which the cart was drawn, and where it truly ended.
std::pair<std::vector<float>, Vec2> DriveCart(int frameRate) {
    // A fresh world for each drive, so that one frame rate cannot influence the other.
    TestWorld test;
    test.Spawn("physics/hills");
    Object& cart = test.Spawn("physics/cart", {.position = Vec2{0, 0.9f}});
    std::vector<float> drawn;
    test.world.On(Phase::Draw).Add(&cart, [&] { drawn.push_back(cart.Position().x); });
    // The extra microsecond makes up for rounding, which could leave the total just short of the
    // last fixed step. Over 480 or 1152 frames it adds about a millisecond at most, too little for
    // an additional step.
    for (int frame = 0; frame < frameRate * 8; ++frame) test.world.RunFrame(1.0 / frameRate + 1e-6);
    return {drawn, cart.Position()};
}

TEST_F(BodyTest, ACartCrossesTheHillsEvenlyAndAlikeAtAnyFrameRate) {
    std::vector<Vec2> ends;
    for (const int frameRate : {60, 144}) {
        const auto [drawn, end] = DriveCart(frameRate);
        ends.push_back(end);
        // The first two seconds are left out, while the cart is still gathering speed.
        for (size_t i = frameRate * 2; i < drawn.size(); ++i) {
            const float stride = drawn[i] - drawn[i - 1], before = drawn[i - 1] - drawn[i - 2];
            ASSERT_NEAR(stride, before, before * 0.15f) << frameRate << " fps, frame " << i;
        }
    }
    EXPECT_GT(ends[0].x, 32);
    // Exact equality is meant: both rates must run the same fixed steps with the same results.
    EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(BodyTest, ABodyWalkedByItsPositionIsDrawnEvenlyAndAJumpIsNotSmeared) {
    Object& walker = PutBox("Walker", {}, "gravityScale: 0").GetObject();
    float drawn = 0;
    world.On(Phase::FixedUpdate).Add(&walker, [&] { walker.SetPosition(walker.Position() + Vec2{0.12f, 0}); });
    world.On(Phase::Draw).Add(&walker, [&] { drawn = walker.Position().x; });
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawn;
        RunFrames();
        // A stride of 0.12 per step of 0.02 seconds is 6 units a second, or 0.1 per frame at 60
        // frames a second. Drawing the raw steps would show strides of 0 or 0.12 instead.
        EXPECT_NEAR(drawn - before, 0.1f, 1e-3f);
    }
    walker.SetPosition({50, 0});
    RunFrames();
    // The tolerance allows for one stride of 0.12. Blending from the old place to the new one
    // would draw the walker far short of 50.
    EXPECT_NEAR(drawn, 50, 0.13f);
}

}  // namespace
}  // namespace tumbleyard
