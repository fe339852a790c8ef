/*
 * Runs jointed bodies through whole physics steps and judges them by position, speed and the gap
 * at their joints. The first tests share a ragdoll, spawned before the ground is put under it,
 * which they mirror, throw, take apart and join again, partly from inside contact reports. The
 * later ones use one or two bodies and compare them with results that can be worked out by hand
 * from a step of 0.02 seconds and a gravity of 9.81.
 */
#include "physics/physics_test.h"

namespace tumbleyard {
namespace {

class RagdollTest : public PhysicsTest {
protected:
    RagdollTest() { PutGround(); }

    float TopSpeed() const {
        float speed = 0;
        for (const Rigidbody* bone : bones) speed = std::max(speed, Length(bone->Velocity()));
        return speed;
    }
    float WidestJoint() const {
        float gap = 0;
        for (const Joint* joint : world.FindAll<Joint>()) gap = std::max(gap, joint->Separation());
        return gap;
    }
    void Mirror() { doll.SetLocalScale(doll.LocalScale() * Vec2{-1, 1}); }

    Object& doll = Spawn("physics/ragdoll", {.position = Vec2{0, 1}});
    std::vector<Rigidbody*> bones = doll.FindAllInChildren<Rigidbody>();
};

TEST_F(RagdollTest, FallsRestsAndIsMirroredAHundredTimesWithoutAJolt) {
    At("Head").Get<Rigidbody>().AddImpulse({6, 0});
    // The speed must be exactly 0 and a second must have passed, so a still moment before the fall
    // cannot count as rest.
    ASSERT_TRUE(RunUntil([&] { return world.Time().Now() > 1 && TopSpeed() == 0; }));
    EXPECT_LT(At("Head").Position().y, 0.6f);
    std::vector<Vec2> resting;
    for (const Rigidbody* bone : bones) resting.push_back(PlaceOf(*bone));
    for (int turn = 0; turn < 100; ++turn) {
        Mirror();
        Step(1 + turn % 3);
        ASSERT_LT(TopSpeed(), 0.25f) << turn;
        ASSERT_LT(WidestJoint(), 0.01f) << turn;
    }
    // A hundred mirrorings are an even number, so the doll faces as it did at first and each bone
    // can be compared with its own resting place.
    for (size_t i = 0; i < bones.size(); ++i) EXPECT_TRUE(Near(PlaceOf(*bones[i]), resting[i], 0.2f)) << i;
}

TEST_F(RagdollTest, MirroredInFlightItFliesOnAndItsKneesStillBendBackwards) {
    for (Rigidbody* bone : bones) bone->SetVelocity({3, 10});
    At("FrontShin").Get<Rigidbody>().SetAngularVelocity(-2000);
    Step(10);
    Mirror();
    for (int step = 0; step < 60; ++step) {
        Step();
        const float knee = At("FrontShin").Rotation() - At("FrontThigh").Rotation();
        ASSERT_TRUE(knee > -4 && knee < 134) << knee;
    }
    // Forces between bones cancel out and mirroring must not turn the flight around, so the mean
    // stays at the 3 that each bone was given.
    float momentum = 0;
    for (const Rigidbody* bone : bones) momentum += bone->Velocity().x;
    EXPECT_NEAR(momentum / bones.size(), 3, 0.01f);
}

TEST_F(RagdollTest, LimbsAreReparentedSwitchedOffAndBrokenOffInsideAContactReport) {
    Object &shin = At("FrontShin"), &forearm = At("FrontForearm"), &head = At("Head");
    Witness& witness = shin.Add<Witness>();
    witness.onEnter = [&] {
        // More contacts may arrive while this callback is set. The knee is gone by then, hence the
        // check for null.
        if (Joint* knee = shin.Find<Joint>()) knee->RemoveNow();
        shin.SetParent(nullptr);
        shin.Get<Rigidbody>().SetVelocity({8, 3});
        forearm.Get<Rigidbody>().SetSimulated(false);
        forearm.SetParent(&At("FrontArm"));
        head.SetActive(false);
    };
    ASSERT_TRUE(RunUntil([&] { return !witness.heard.empty(); }));
    // The forearm is no longer simulated, so it rides on FrontArm as a plain child and its local
    // position must not change.
    const Vec2 held = forearm.LocalPosition();
    Run(1);
    EXPECT_GT(Distance(shin.Position(), At("FrontThigh").Position()), 3);
    EXPECT_EQ(forearm.LocalPosition(), held);

    witness.onEnter = nullptr;
    forearm.Get<Rigidbody>().SetSimulated(true);
    forearm.SetParent(&doll);
    head.SetActive(true);
    Run(5);
    EXPECT_LT(WidestJoint(), 0.01f);
    EXPECT_LT(TopSpeed(), 0.05f);
}

TEST_F(RagdollTest, AnyChangeIsSafeFromInsideAReport) {
    RandomSource& random = world.Rng();
    std::vector<Ref<Object>> parts;
    // Each change gets two different parts. Reparenting falls back to no parent when the other
    // lies within the part, because a cycle is refused with an exception.
    const std::vector<std::function<void(Object&, Object&)>> changes{
        [](Object& part, Object&) { part.SetActive(!part.IsActiveSelf()); },
        [](Object& part, Object&) {
            part.SetLocalScale(part.LocalScale() * Vec2{-1, 1});
        },
        [](Object& part, Object& other) { part.SetPose(other.Position(), other.Rotation() + 400); },
        [](Object& part, Object& other) { part.SetParent(other.IsWithin(part) ? nullptr : &other); },
        [](Object& part, Object&) { part.Get<Collider>().SetTrigger(!part.Get<Collider>().IsTrigger()); },
        [](Object& part, Object&) { part.Get<Collider>().SetEnabled(!part.Get<Collider>().IsEnabled()); },
        [](Object& part, Object& other) { part.Get<Collider>().IgnoreCollision(other.Get<Collider>()); },
        [](Object& part, Object&) { part.Get<Rigidbody>().SetSimulated(!part.Get<Rigidbody>().IsSimulated()); },
        [&](Object& part, Object&) { part.Get<Rigidbody>().SetType(static_cast<BodyType>(random.Range(0, 3))); },
        [](Object& part, Object& other) { part.Add<FixedJoint>().SetConnectedBody(other.Find<Rigidbody>()); },
        [](Object& part, Object& other) { part.Add<SliderJoint>().SetConnectedBody(other.Find<Rigidbody>()); },
        [](Object& part, Object&) { part.DestroyNow(); },
        [&](Object& part, Object&) {
            physics.AnyInBox(part.Position(), {1, 1}, 0);
        },
    };
    const auto meddle = [&] {
        // A reference in parts turns null once its object is destroyed, so either pick may be
        // null.
        Object *part = random.Pick(parts), *other = random.Pick(parts);
        if (part && other && part != other) random.Pick(changes)(*part, *other);
    };
    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 3; ++i) {
            for (Rigidbody* bone : Spawn("physics/ragdoll").FindAllInChildren<Rigidbody>()) {
                parts.emplace_back(bone->GetObject());
                Witness& witness = bone->GetObject().Add<Witness>();
                witness.onEnter = witness.onExit = meddle;
            }
        }
        RunFrames(40);
        for (Object* part : parts) {
            if (part) part->Destroy();
        }
        RunFrames();
        parts.clear();
    }
    // The first doll's bones are never in parts, so these pointers stay valid whatever the changes
    // destroy.
    for (const Rigidbody* bone : bones) EXPECT_TRUE(IsFinite(PlaceOf(*bone)));
}

using JointTest = PhysicsTest;

TEST_F(JointTest, LimitsSwitchedOnAfterWholeTurnsDoNotUnwind) {
    Object& wheel = Put(
        "Wheel", {}, "Rigidbody: {}, BoxCollider: {}, HingeJoint: {toWorld: true, motorSpeed: 730, motorForce: 999}");
    Step(50);
    EXPECT_NEAR(wheel.Rotation(), 730, 1);
    HingeJoint& hinge = wheel.Get<HingeJoint>();
    hinge.SetMotorSpeed(30);
    // The wheel stands at two turns and 10 degrees. The limits apply around the nearest whole
    // turn, so at 30 degrees a second it stops at 720 + 20 = 740 instead of winding back to 20.
    hinge.SetLimits({-20, 20});
    Run(2);
    EXPECT_NEAR(wheel.Rotation(), 740, 2.5f);
}

TEST_F(JointTest, AJointAddedInPlayHoldsThePoseItFindsUntilItBreaks) {
    Rigidbody& hook = PutBox("Hook", {0, 5}, "type: kinematic");
    Object& load = PutBox("Load", {2, 5}).GetObject();
    const Witness& witness = load.Add<Witness>();
    load.SetRotation(30);
    const Ref<FixedJoint> joint = load.Add<FixedJoint>();
    joint->SetConnectedBody(&hook);
    joint->SetBreakForce(15);
    Run(1);
    EXPECT_TRUE(Near(load.Position(), {2, 5}, 0.01f));
    EXPECT_NEAR(load.Rotation(), 30, 0.1f);

    // The weight becomes 2 * 9.81 = 19.62, above the break force of 15. The push amounts to 0.01 /
    // 0.02 = 0.5 over one step, so it is the weight that breaks the joint.
    load.Get<Rigidbody>().SetMass(2);
    load.Get<Rigidbody>().AddImpulse({0, -0.01f});
    Run(1);
    EXPECT_EQ(witness.heard, "broke");
    EXPECT_FALSE(joint);
    EXPECT_LT(load.Position().y, 1);
}

TEST_F(JointTest, ASliderBrakesWithItsMotorAndStopsAtItsLimit) {
    Object& slider =
        Put("Slider", {}, "Rigidbody: {}, SliderJoint: {toWorld: true, angle: 45, limits: [-1, 1], motorForce: 10}");
    Run(1);
    EXPECT_TRUE(Near(slider.Position(), {}, 0.01f));
    // At a mass of 1, gravity pulls along the 45 degree axis with 9.81 * 0.707 = 6.9. A motor
    // force of 10 holds that, while 2 lets the body slide down to the limit at -1.
    slider.Get<SliderJoint>().SetMaxMotorForce(2);
    Run(2);
    EXPECT_TRUE(Near(slider.Position(), -DirectionOf(45), 0.02f));
}

TEST_F(JointTest, ASpringSagsByItsFrequencyAndLetsGoOfABodyThatIsDestroyed) {
    Rigidbody& hook = PutBox("Hook", {0, 2}, "type: static");
    Object& bob = Put("Bob", {}, "Rigidbody: {}, SpringJoint: {frequency: 1, damping: 1}");
    bob.Get<Joint>().SetConnectedBody(&hook);
    Run(3);
    // The sag is g / (2 * pi * frequency)^2 = 9.81 / 39.5 = 0.25. It counts from 0 because the
    // spring keeps the distance of 2 it found when it was connected.
    EXPECT_NEAR(bob.Position().y, -9.81f / (4 * kPi * kPi), 0.01f);
    hook.GetObject().Destroy();
    Run(1);
    EXPECT_LT(bob.Position().y, -3);
}

}  // namespace
}  // namespace tumbleyard
