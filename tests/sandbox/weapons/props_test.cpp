/*
 * Checks how explosives, splinters, breakable walls and dragged props behave on the flat test
 * yard. Props are thrown, damaged or dragged, the simulated clock runs, and the outcome is read
 * from velocities, from the pieces in the world and from whether an object still exists. The
 * counts span the whole world, so tests that loop over cases must clear away what a case leaves
 * behind. Objects that may vanish on the way are held by Ref, which turns false once they are
 * destroyed.
 */
#include "platform/audio/audio_source.h"
#include "platform/destruction/destructible_sprite.h"
#include "sandbox/simulation/props/destructible_obstacle.h"
#include "sandbox/simulation/props/environment_object.h"
#include "sandbox/simulation/props/explosion_object.h"
#include "weapons_test.h"

namespace tumbleyard::Sandbox {

namespace {

class PropsTest : public WeaponsTest {
protected:
    // An explosive with an effect that does nothing, and stays to be counted.
    Object& MakeCharge(Vec2 at) {
        return Make(R"(
from: sandbox/props/barrel/barrel
components:
  ExplosionObject: {collisionTriggerForce: 25, force: 6, radious: 5, explosionEffectPrefab: sandbox/weapons/effects/fireball}
)",
                    at);
    }
    // Recognises a blast by the sound source on its effect, which is why the effect has to outlast
    // the explosion.
    int Blasts() const {
        int blasts = 0;
        for (const auto* source : player.FindAll<AudioSource>()) blasts += source->GetObject().Name() == "Fireball";
        return blasts;
    }
    // An unbroken wall has one such sprite and counts as 1, so a break shows as a higher number.
    size_t Pieces() const { return player.FindAll<DestructibleSprite>().size(); }
};

TEST_F(PropsTest, AnExplosiveGoesOffOnceFromItsTriggerSpeedAndPushesAllAlike) {
    // Side by side, so that the charge lands on both in one step.
    MakeDummy({-0.5f, 2}, "Ground");
    MakeDummy({0.5f, 2}, "Ground");
    // The trigger value of 25 is the square of 5, so 4.99 stays just below it. In 0.3 s the charge
    // could travel 1.5, more than the 1 down to the blocks' tops, so it has surely landed.
    const Ref<Object> gentle = Hurl(MakeCharge({0, 5}), {0, -4.99f});
    player.Wait(0.3f);
    ASSERT_TRUE(gentle);
    gentle->DestroyNow();

    std::vector<const Rigidbody*> tyres;
    // At 1.2 and 4 to the sides the first two tyres are within the radius of 5, and at 7 the third
    // is outside. Weightless and at rest, they owe their later speed to the blast alone.
    for (const float x : {1.2f, -4.f, 7.f}) tyres.push_back(&Hurl(SpawnProp("tyre", {x, 4.6f}), {}).Get<Rigidbody>());
    const Ref<Object> hard = Hurl(MakeCharge({0, 5}), {0, -5});
    // Exactly 5 must set it off, so the limit itself counts.
    ASSERT_TRUE(player.WaitUntil([&] { return !hard; }, 0.3f));
    EXPECT_EQ(Blasts(), 1);
    // The push is an impulse, force 6 divided by the mass, and does not weaken with distance: the
    // tyres at 1.2 and 4 get the same speed in opposite directions.
    const float speed = 6 / tyres[0]->Mass();
    EXPECT_NEAR(tyres[0]->Velocity().x, speed, 0.02f);
    EXPECT_NEAR(tyres[1]->Velocity().x, -speed, 0.02f);
    EXPECT_EQ(tyres[2]->Velocity(), Vec2());
}

TEST_F(PropsTest, ABlastSetsOffTheNextExplosiveAndLeavesNothingBehind) {
    // Taken before anything is spawned, so equality at the end means that both explosives and
    // whatever they threw out are gone.
    const size_t bodies = player.FindAll<Rigidbody>().size();
    SpawnProp("bomb", {1.6f, 0.45f});
    Hurl(SpawnProp("dynamite", {0, 1}), {0, -12});
    player.Wait(2.5f);
    EXPECT_EQ(player.FindAll<Rigidbody>().size(), bodies);
    EXPECT_FALSE(player.Sees("Explosion"));
}

TEST_F(PropsTest, ASplinterOfABlastStrikesTheFirstThingItMeetsAndIsSpent) {
    struct Case {
        const char* name;
        Vec2 velocity;
        std::vector<int> hits;
    };
    // Into the dummy; and into the ground first, along which it would slide on into the dummy.
    for (const Case& flight : {Case{"straight", {30, 0}, {40}}, Case{"glancing", {30, -40}, {}}}) {
        Dummy& dummy = MakeDummy({1.5f, 2});
        const Ref<Object> splinter = Hurl(Spawn("sandbox/weapons/effects/shard", {0, 0.9f}), flight.velocity);
        player.Wait(0.3f);
        EXPECT_EQ(dummy.hits, flight.hits) << flight.name;
        // A spent splinter is switched off rather than destroyed, so the reference must still
        // hold. That is also why it is removed by hand below.
        EXPECT_TRUE(splinter && !splinter->IsActive()) << flight.name;
        dummy.GetObject().DestroyNow();
        if (splinter) splinter->DestroyNow();
    }
}

TEST_F(PropsTest, AnObstacleBreaksOnlyAboveItsSpeedAndNeverFromBodiesOrBullets) {
    struct Case {
        std::string layer;
        float speed;
        bool breaks;
    };
    // One wall serves every case, so the impact that breaks it has to come last.
    const std::vector<Case> cases{{"Prop", 12, false},
                                  {"Character", 20, false},
                                  {"EnemyCharacter", 20, false},
                                  {"Projectile", 20, false},
                                  {"Prop", 12.5f, true}};
    Object& wall = Hurl(SpawnProp("brick-wall", {0, 5}), {});
    for (const Case& impact : cases) {
        // Undoes the shove of the previous impact, so each ball meets the wall at the same place
        // and at rest.
        Hurl(wall, {}).SetPose({0, 5}, 0);
        Object& ball =
            Make("{layer: " + impact.layer + ", components: {Rigidbody: {}, CircleCollider: {}}}", {-1.3f, 5});
        Hurl(ball, {impact.speed, 0});
        player.Wait(0.1f);
        EXPECT_EQ(wall.Get<DestructibleObstacle>().IsBroken(), impact.breaks) << impact.layer << impact.speed;
        EXPECT_EQ(Pieces() > 1, impact.breaks);
        ball.DestroyNow();
    }
}

TEST_F(PropsTest, DamageBreaksOnlyFrailObstaclesAndTheFirstBreakIsToldOnce) {
    Object& bricks = SpawnProp("brick-wall", {-5, 1.52f});
    Object& boards = SpawnProp("wood-wall", {5, 1.52f});
    player.Step();
    bricks.Get<IDamagable>().ApplyDamage(1000, bricks, true);
    // One for each wall: even 1000 critical damage leaves the bricks whole.
    EXPECT_EQ(Pieces(), 2u);

    boards.Get<IDamagable>().ApplyDamage(1, bricks, false);
    // Hides the effect of the first break. If the second hit announced a break again, it would be
    // back in sight.
    player.Find("Splinters")->SetActive(false);
    boards.Get<IDamagable>().ApplyDamage(1, bricks, false);
    EXPECT_FALSE(player.Sees("Splinters"));
    EXPECT_GT(Pieces(), 5u);
    EXPECT_EQ(player.FindAll<DestructibleObstacle>().size(), 2u) << "the fragments are plain rubble";
    player.Wait(3.7f);
    // The brick wall is what remains. The boards and their fragments have faded.
    EXPECT_EQ(Pieces(), 1u);
}

TEST_F(PropsTest, LightPiecesFadeEvenWhenWhatTheyCameOffIsGoneAndHeavyOnesStay) {
    // With 1000 the pieces are light enough to fade, with 0 none are. The fading case goes first
    // because it leaves nothing behind for the next count.
    for (const int limit : {1000, 0}) {
        Object& wall = Make(
            "{from: sandbox/props/brick-wall/brick-wall, components: {DestructibleObstacle: "
            "{brokeVelocity: 99, timeForFadeOut: 0.2, massToFadeOut: " +
                std::to_string(limit) + "}, ObstacleDestructiblePart: {fadeOutDelay: 0.1, fadeOutDuration: 0.1}}}",
            {0, 1.52f});
        wall.Get<DestructibleObstacle>().Broke();
        wall.DestroyNow();
        // Counted after the wall is gone, so these are fragments alone.
        const size_t pieces = Pieces();
        ASSERT_GT(pieces, 0u);
        player.Wait(0.6f);
        // A piece too heavy to fade becomes an obstacle in its own right, hence one obstacle for
        // each piece.
        EXPECT_EQ(player.FindAll<DestructibleObstacle>().size(), limit == 0 ? pieces : 0);
        EXPECT_EQ(Pieces(), limit == 0 ? pieces : 0);
    }
}

TEST_F(PropsTest, ADraggedPropHangsFromThePointTouchedAndOnlySomeStopWhenLetGo) {
    const Object& plank = SpawnProp("plank", {-4, 0.14f});
    player.Press(At{{-2.8f, 0.14f}});
    player.Move(At{{-2.8f, 5}}, 0.3f);
    player.Wait(0.5f);
    // The plank was touched at -2.8, which is 1.2 to the right of its centre at -4. That point,
    // not the centre, must follow the pointer.
    EXPECT_LT(Distance(plank.ToWorld({1.2f, 0}), {-2.8f, 5}), 0.2f);
    player.Release();

    for (const auto& [name, stops] : {std::pair{"tyre", false}, {"balloon", true}}) {
        const Object& prop = SpawnProp(name, {1, 0.6f});
        player.Drag(prop, At{{6, 5}});
        EXPECT_EQ(Length(prop.Get<Rigidbody>().Velocity()) < 0.1f, stops) << name;
    }
}

}  // namespace

}  // namespace tumbleyard::Sandbox
