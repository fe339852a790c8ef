/*
 * Fires guns that no character holds and counts their bullets, hits and sparks. The guns are
 * started directly, by a second finger during a drag, or as a turret, and the tests check that
 * repeated starts and stops leave a single firing loop. Waits are matched to the guns' delays, so
 * a change of a gun's data can change the expected counts.
 */
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/guns/bullet.h"
#include "sandbox/simulation/guns/range.h"
#include "sandbox/simulation/guns/range_pickable_weapon.h"
#include "sandbox/simulation/guns/range_static_weapon.h"
#include "sandbox/simulation/props/explosion_object.h"
#include "weapons_test.h"

namespace tumbleyard::Sandbox {

namespace {

class GunsTest : public WeaponsTest {
protected:
    template <class Gun = RangePickableWeapon>
    Gun& HangGun(const std::string& name, Vec2 at) {
        // Hurled with no velocity, so it stays about where it is put. Init comes before the gun is
        // handed out, and a test can fire it at once.
        auto& gun = Hurl(SpawnWeapon(name, at), {}).Get<Gun>();
        gun.Init();
        return gun;
    }
    size_t Bullets() const { return player.FindAll<Bullet>().size(); }
};

TEST_F(GunsTest, OneLoopFiresAtOnceAndThenAfterEveryDelay) {
    const Dummy& target = MakeDummy({2, 2});
    auto& gun = HangGun("pistol", {0, 2});
    player.Wait(0.5f);
    gun.StopAttack();
    gun.StartAttack();
    // A stop before the first start and a second start right after it must both change nothing:
    // one bullet is out.
    gun.StartAttack();
    EXPECT_EQ(Bullets(), 1u);
    player.Wait(1);
    gun.StopAttack();
    player.Wait(0.6f);
    // One shot at once and two more within the second, which puts the delay roughly between a
    // third and half a second.
    EXPECT_EQ(target.hits, std::vector<int>(3, gun.Data->Damage));
    EXPECT_EQ(Bullets(), 0u);
}

TEST_F(GunsTest, ABulletShowsItsImpactOnEverythingButBodies) {
    struct Case {
        const char* layer;
        bool isDamagable, showsImpact;
    };
    auto& gun = HangGun("sniper", {0, 2});
    for (const Case& hit :
         {Case{"Character", true, false}, Case{"Obstacle", true, true}, Case{"Ground", false, true}}) {
        SCOPED_TRACE(hit.layer);
        Dummy& target = MakeDummy({5, 2}, hit.layer);
        Object& block = target.GetObject();
        // Takes away the part that records hits but leaves the block standing. From here on target
        // must not be read, which is why the check of hits below asks isDamagable first.
        if (!hit.isDamagable) target.RemoveNow();
        gun.Shoot();
        ASSERT_TRUE(player.WaitUntil([&] { return Bullets() == 0; }, 0.2f));
        EXPECT_EQ(player.Sees("Spark"), hit.showsImpact);
        EXPECT_EQ(hit.isDamagable ? target.hits.size() : 1, 1u);
        block.Destroy();
        player.Wait(0.6f);
    }
}

TEST_F(GunsTest, ASecondFingerAimsADraggedGunAndFiresItFromTwoUnitsAway) {
    const Object& gun = SpawnWeapon("smg");
    player.Wait(0.5f);
    player.Press(gun);
    player.Move(At{{0, 4}}, 0.2f);
    player.Wait(0.4f);
    EXPECT_EQ(gun.GetLayer(), GameLayers::DAMAGE_WEAPON_LAYER);

    // The gun is held at about y = 4, so this finger is 1.9 away: near enough to aim, too near to
    // fire.
    player.Press(At{{0, 5.9f}}, 1);
    player.Wait(0.2f);
    EXPECT_NEAR(AngleOf(gun.Right()), 90, 3);
    EXPECT_EQ(Bullets(), 0u);

    // Now 2.1 away on the other side, just past the two units at which firing starts.
    player.Move(At{{0, 1.9f}}, 0, 1);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("Spark"); }, 0.5f));
    player.Release(1);
    player.Wait(0.3f);
    EXPECT_EQ(Bullets(), 0u);

    player.Press(At{{0, 1}}, 1);
    player.Wait(0.1f);
    EXPECT_GT(Bullets(), 0u);
    // Letting go of the gun ends the fire even though the aiming finger is still down.
    player.Release(0);
    player.Wait(0.3f);
    EXPECT_EQ(Bullets(), 0u);
    EXPECT_EQ(gun.GetLayer(), GameLayers::WEAPON_LAYER);
}

TEST_F(GunsTest, SwitchingTheOlderGunOffAndOnLeavesOneLoop) {
    auto& gun = HangGun<Range>("launcher", {0, 100});
    const auto shots = [&] { return player.FindAll<ExplosionObject>().size(); };
    gun.StartShooting(true);
    gun.StartShooting(true);
    EXPECT_EQ(shots(), 1u);
    // The recoil drives the gun to the left and up.
    EXPECT_LT(gun.GetRigidbody().Velocity().x, 0);
    EXPECT_GT(gun.GetRigidbody().Velocity().y, 0);

    player.Wait(0.3f);
    gun.StartShooting(false);
    gun.StartShooting(true);
    player.Wait(1.3f);
    // Counts shells still in existence, which the height of 100 keeps from landing. A second loop
    // left over from switching would raise the number.
    EXPECT_EQ(shots(), 3u);
}

TEST_F(GunsTest, AMountedGunFiresToTheSideItLooksTo) {
    auto& turret = SpawnWeapon("turret", {0, 1}).Get<RangeStaticWeapon>();
    player.Wait(0.3f);
    // An angle of 30 looking left becomes 180 - 30 = 150. An input of 0 keeps the last side, so it
    // stays 150, and a slight 0.2 is enough to turn back to 30.
    for (const auto& [input, heading] : {std::pair{1.f, 30.f}, {-1.f, 150.f}, {0.f, 150.f}, {0.2f, 30.f}}) {
        turret.ChangeRotation(30);
        turret.ChangeLookSide(input);
        turret.StartAttack();
        turret.StopAttack();
        auto& bullet = player.Get<Bullet>();
        EXPECT_NEAR(AngleOf(bullet.GetObject().Get<Rigidbody>().Velocity()), heading, 0.01f);
        // Removed at once, so that the next round finds its own bullet.
        bullet.Despawn();
    }
    player.Wait(0.3f);
    EXPECT_EQ(Bullets(), 0u);
}

}  // namespace

}  // namespace tumbleyard::Sandbox
