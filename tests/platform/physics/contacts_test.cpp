/*
 * Checks contacts and queries against colliders at known places. Contacts are heard by Witness
 * components, which write a plus and the other object's name at the start and a minus and the name
 * at the end, so one string shows both the number and the order of events. Queries write their
 * hits into a buffer owned by the caller and return the part that was filled, which Names turns
 * into a string as well. A missing, repeated or misplaced event or hit therefore shows up as a
 * different text.
 */
#include "physics/physics_test.h"
#include "platform/physics/box_volume.h"

namespace tumbleyard {
namespace {

using ContactTest = PhysicsTest;

// Without gravity or friction and with full bounce, the bullet flies straight and leaves a wall at
// once, so that a contact both begins and ends within a few steps.
constexpr const char* kBullet =
    "Rigidbody: {continuous: true, gravityScale: 0}, CircleCollider: {radius: 0.05, friction: 0, bounce: 1}";

TEST_F(ContactTest, AFastBulletNeverPassesAThinWallAndReportsItsImpact) {
    // The wall is fixed, then kinematic, then a dynamic body heavy enough to hardly move.
    for (const std::string body :
         {"", "Rigidbody: {type: kinematic}, ", "Rigidbody: {mass: 1000, gravityScale: 0}, "}) {
        // At a speed of 48 the bullet covers 0.96 per step, almost ten times the wall's thickness.
        // Twenty starts 0.05 apart spread over nearly that whole distance, so the wall is met at
        // different moments within a step.
        for (int start = 0; start < 20; ++start) {
            Object& wall = Put("Wall", {5, 0}, body + "BoxCollider: {size: [0.1, 10]}");
            Object& bullet = Put("Bullet", {start * 0.05f, 0}, kBullet);
            const Witness &witness = bullet.Add<Witness>(), &hit = wall.Add<Witness>();
            bullet.Get<Rigidbody>().SetVelocity({48, 14});
            Step(10);
            EXPECT_LT(bullet.Position().x, 5);
            ASSERT_EQ(witness.heard, "+Wall-Wall") << body << start;
            EXPECT_NEAR(witness.impacts[0].point.x, 4.95f, 0.06f);
            // A normal points towards the one who hears of the contact, so the wall gets the
            // opposite one below.
            EXPECT_TRUE(Near(witness.impacts[0].normal, {-1, 0}));
            // The velocity of the other minus its own, as it was before the bounce.
            EXPECT_TRUE(Near(witness.impacts[0].relativeVelocity, {-48, -14}));
            EXPECT_TRUE(Near(hit.impacts.at(0).normal, {1, 0}));
            bullet.DestroyNow();
            wall.DestroyNow();
        }
    }
}

TEST_F(ContactTest, ABulletReportsBothWallsOfOneCornerInOrder) {
    Put("Corner", {}, "PolygonCollider: {points: [[-9, 0], [0, 0], [0, 9], [1, 9], [1, -1], [-9, -1]]}");
    Object& bullet = Put("Bullet", {-0.5f, 0.3f}, kBullet);
    const Witness& witness = bullet.Add<Witness>();
    // In one step of 0.02 seconds the bullet moves 0.6 along both axes. With a radius of 0.05 it
    // meets the floor after 0.25 and the wall after 0.45, so both impacts fall within the same
    // step and on the same collider.
    bullet.Get<Rigidbody>().SetVelocity({30, -30});
    Step(3);
    ASSERT_EQ(witness.impacts.size(), 2u);
    EXPECT_TRUE(Near(witness.impacts[0].normal, {0, 1}));
    EXPECT_TRUE(Near(witness.impacts[1].normal, {-1, 0}));
}

TEST_F(ContactTest, BothSidesHearOfAContactEvenWhenTheFirstEndsIt) {
    for (const bool destroys : {false, true}) {
        Object& wall = Put("Wall", {2, 0}, "BoxCollider: {}");
        Object& bullet = Put("Bullet", {}, kBullet);
        // Given to both sides, so whichever hears first ends the contact before the other has been
        // told.
        const auto useUp = [&] { destroys ? bullet.DestroyNow() : bullet.SetActive(false); };
        Witness& hit = wall.Add<Witness>();
        bullet.Add<Witness>().onEnter = useUp;
        hit.onEnter = useUp;
        bullet.Get<Rigidbody>().SetVelocity({20, 0});
        Step(10);
        // Asked of the wall because the bullet may be destroyed. One start and one end must
        // arrive, whichever side was told first.
        EXPECT_EQ(hit.heard, "+Bullet-Bullet");
        wall.DestroyNow();
    }
}

TEST_F(ContactTest, ATriggerMovedByItsObjectMeetsEveryKindOfCollider) {
    // Ways to end the overlap from either side: moving, switching off, destroying and ignoring.
    const std::function<void(Object&, Object&)> endings[] = {
        [](Object& zone, Object&) {
            zone.SetPosition({-5, 0});
        },
        [](Object& zone, Object&) { zone.Get<Collider>().SetEnabled(false); },
        [](Object& zone, Object&) { zone.SetActive(false); },
        [](Object&, Object& thing) { thing.SetActive(false); },
        [](Object&, Object& thing) { thing.DestroyNow(); },
        [](Object& zone, Object& thing) { zone.Get<Collider>().IgnoreCollision(thing.Get<Collider>()); },
    };
    // A fixed collider, another trigger, a kinematic body and a dynamic one that floats.
    for (const std::string kind :
         {"BoxCollider: {}", "BoxCollider: {trigger: true}", "Rigidbody: {type: kinematic}, CapsuleCollider: {}",
          "Rigidbody: {gravityScale: 0}, BoxCollider: {}"}) {
        for (const auto& end : endings) {
            SCOPED_TRACE(kind + ", ending " + std::to_string(&end - endings));
            Object& zone = Put("Zone", {-5, 0}, "CircleCollider: {trigger: true}");
            const Ref<Object> thing = Put("Thing", {}, kind);
            Witness& witness = zone.Add<Witness>();
            const Ref<Witness> other = thing->Add<Witness>();
            Run(1);
            // Moved through its object, as it has no body of its own. It now overlaps the thing,
            // whose left side is at -0.5 or further out.
            zone.SetPosition({-0.5f, 0});
            Step(4);
            EXPECT_EQ(witness.Take(), "+Thing");
            EXPECT_EQ(other->Take(), "+Zone");
            // Of the four steps the first brings the start and the other three a stay each.
            EXPECT_EQ(witness.stays, 3);
            end(zone, *thing);
            Step(2);
            EXPECT_EQ(witness.Take(), "-Thing");
            EXPECT_EQ(witness.stays, 3);
            // The other witness is gone if the ending destroyed its object, and then there is
            // nothing to ask.
            EXPECT_TRUE(!other || other->Take() == "-Zone");
            zone.DestroyNow();
            if (thing) thing->DestroyNow();
        }
    }
}

TEST_F(ContactTest, ATriggerThatIsOnForOneFrameIsNeverMissed) {
    Witness& witness = Put("Target", {}, "BoxCollider: {}").Add<Witness>();
    Collider& blast = Put("Blast", {}, "CircleCollider: {trigger: true, enabled: false}").Get<Collider>();
    for (int frame = 0; frame < 10; ++frame) {
        blast.SetEnabled(true);
        // A frame of about 0.007 seconds is shorter than a step of 0.02, so many of these frames
        // contain no regular step. The overlap must still be found before the blast is switched
        // off again.
        world.RunFrame(1.0 / 144);
        blast.SetEnabled(false);
        EXPECT_EQ(witness.Take(), "+Blast-Blast");
    }
}

std::string Names(std::span<Hit> hits) {
    std::string names;
    for (const Hit& hit : hits) names += hit.collider->GetObject().Name();
    return names;
}

class QueryTest : public PhysicsTest {
protected:
    // Made first although it lies furthest right, so that a result in the order A, B, C cannot
    // come from the order of creation. Along x the shapes cover -0.5 to 0.5, 2.5 to 3.5 and 5 to
    // 7.
    Object& c = Put("C", {6, 0}, "CapsuleCollider: {size: [2, 1]}");
    Object& a = Put("A", {}, "BoxCollider: {}");
    Object& b = Put("B", {3, 0}, "CircleCollider: {trigger: true}");
    std::array<Hit, 4> buffer;
};

TEST_F(QueryTest, RaysGiveTheNearestHitsFirstAndIncludeWhereTheyStart) {
    // The direction has a length of 2, yet distances stay in world units. The ray starts inside A,
    // which counts as a hit at distance 0.
    EXPECT_EQ(Names(physics.Raycast({}, {2, 0}, Physics::kNoLimit, buffer)), "ABC");
    EXPECT_EQ(buffer[0].distance, 0);
    EXPECT_TRUE(Near(buffer[2].point, {5, 0}));
    EXPECT_TRUE(Near(buffer[2].normal, {-1, 0}));
    // A buffer of two keeps the nearest two hits, so A is dropped.
    EXPECT_EQ(Names(physics.Raycast({9, 0}, {-1, 0}, 20, std::span(buffer).first(2))), "CB");
    // The ray ends 0.1 before C, and B is left out as a trigger.
    EXPECT_EQ(Names(physics.Raycast({}, {1, 0}, 4.9f, buffer, {LayerMask::All(), QueryFilter::Triggers::Skip})), "A");
    // Without a direction the ray is a point and finds what lies at its start.
    EXPECT_EQ(Names(physics.Raycast({3, 0}, {}, 9, buffer)), "B");

    // Without a step in between.
    a.SetPosition({9, 0});
    c.SetLayer(2);
    // The ray passes through C, but the default filter leaves out layer 2, which has to be asked
    // for.
    EXPECT_EQ(Names(physics.Raycast({}, {1, 0}, 20, buffer)), "BA");
    EXPECT_EQ(Names(physics.Raycast({}, {1, 0}, 20, buffer, LayerMask::Of({2}))), "C");
}

TEST_F(QueryTest, ShapesAreCastAndOverlapped) {
    // The circle touches B when its centre is at 0.5 + 1 = 1.5, a way of 3.5 from its start. Casts
    // of 3.4 and 3.6 lie just on either side of that.
    EXPECT_EQ(Names(physics.CircleCast({3, 5}, 1, {0, -1}, 3.4f, buffer)), "");
    ASSERT_EQ(Names(physics.CircleCast({3, 5}, 1, {0, -1}, 3.6f, buffer)), "B");
    EXPECT_NEAR(buffer[0].distance, 3.5f, 0.01f);
    EXPECT_TRUE(Near(buffer[0].normal, {0, 1}));
    ASSERT_EQ(Names(physics.BoxCast({0, 5}, {1, 1}, 45, {0, -1}, 9, buffer)), "A");
    // Turned by 45 degrees, the box leads with a corner, which lies half a diagonal below its
    // centre.
    EXPECT_NEAR(buffer[0].distance, 4.5f - std::sqrt(0.5f), 0.01f);
    // The box already overlaps A by 0.1 at its start, so it reports A even while moving away.
    EXPECT_EQ(Names(physics.BoxCast({0, 0.9f}, {1, 1}, 0, {0, 1}, 1, buffer)), "A");

    std::vector<Collider*> found;
    // The circle reaches left to 0.6 and so misses A, which ends at 0.5.
    physics.OverlapCircle({4.5f, 0}, 3.9f, found);
    EXPECT_EQ(found, (std::vector{c.Find<Collider>(), b.Find<Collider>()}));
    // Upright, the box covers 1.4 to 1.6 and fits between A and B. If the rotation were ignored it
    // would touch both.
    physics.OverlapBox({1.5f, 0}, {4, 0.2f}, 90, found);
    EXPECT_TRUE(found.empty());

    c.SetPosition3({0, 0, 5});
    b.SetPosition3({0, 0, -1});
    // With the three stacked on one spot, the order is by depth: -1, 0, then 5.
    EXPECT_EQ(Names(physics.PointCast({0.1f, 0.1f}, buffer)), "BAC");
}

// Particles gather once and then cast many short rays; each must meet exactly what a ray of its own would.
TEST_F(QueryTest, GatheredRaysMeetWhatTheirOwnRaysWould) {
    Put("D", {2, 2}, "BoxCollider: {size: [3, 0.2]}").SetLocalRotation(30);
    Put("E", {1, -2}, "CircleCollider: {radius: 0.3}").SetLayer(2);
    Put("F", {4, 1}, "PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}");
    Put("Far", {40, 0}, "BoxCollider: {}");
    const Rect area{{-2, -3}, {8, 3}};
    // A fixed seed, so a failure comes back with the same rays.
    RandomSource random(7);
    for (const QueryFilter filter :
         {QueryFilter{}, QueryFilter{LayerMask::All(), QueryFilter::Triggers::Skip}, QueryFilter{LayerMask::Of({2})}}) {
        physics.Gather(area, filter);
        for (int ray = 0; ray < 2000; ++ray) {
            const Vec2 from{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
            // Both ends stay inside the gathered area, since a ray that leaves it could meet
            // colliders that were not gathered. One ray in ten is almost a point, to cover tiny
            // lengths.
            const Vec2 to =
                glm::clamp(from + random.InsideUnitCircle() * (ray % 10 == 0 ? 1e-4f : 1.5f), area.min, area.max);
            // Separate from the shared buffer, so neither result overwrites the other before they
            // are compared.
            std::array<Hit, 4> own;
            const std::string expected = Names(physics.Raycast(from, to - from, Length(to - from), own, filter));
            const std::span<Hit> gathered = physics.RaycastGathered(from, to - from, Length(to - from), buffer);
            ASSERT_EQ(Names(gathered), expected) << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
            for (size_t i = 0; i < gathered.size(); ++i) {
                EXPECT_EQ(gathered[i].distance, own[i].distance);
                EXPECT_EQ(gathered[i].point, own[i].point);
            }
        }
    }
}

TEST_F(QueryTest, BoundsAndClosestPointsFollowScaleAndMirror) {
    Collider& box = a.Get<Collider>();
    box.SetOffset({1, 0});
    a.SetLocalScale({-2, 1});
    // Scaling by -2 takes the offset from 1 to -2 and the width from 1 to 2, so the box covers -3
    // to -1.
    EXPECT_TRUE(Near(box.Bounds().min, {-3, -0.5f}));
    EXPECT_TRUE(Near(box.ClosestPoint({0, 4}), {-1, 0.5f}));
    // A point inside the collider is its own closest point.
    EXPECT_TRUE(Near(box.ClosestPoint({-2, 0.1f}), {-2, 0.1f}));
    EXPECT_TRUE(Near(b.Get<Collider>().ClosestPoint({3, -4}), {3, -0.5f}));
    EXPECT_TRUE(Near(physics.RaycastFirst({-9, 0}, {1, 0}, 20).value().point, {-3, 0}));
}

TEST_F(QueryTest, VolumesOverlapInDepthToo) {
    Put("Volume", {}, "BoxVolume: {size: [2, 2, 2]}");
    // The volume ends at 1 on each axis. The turned unit box reaches in to 1.6 - 0.71 = 0.89 along
    // x and to 1.4 - 0.5 = 0.9 in depth. Unturned it stops at 1.1 along x and misses.
    EXPECT_EQ(OverlapVolumes(world, {1.6f, 0, 1.4f}, Vec3{1}, 45).size(), 1u);
    EXPECT_EQ(OverlapVolumes(world, {1.6f, 0, 1.4f}, Vec3{1}, 0).size(), 0u);
    // Centred in x and y, this one misses by depth alone, as it begins at 1.1.
    EXPECT_EQ(OverlapVolumes(world, {0, 0, 1.6f}, Vec3{1}, 0).size(), 0u);
}

}  // namespace
}  // namespace tumbleyard
