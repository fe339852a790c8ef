/*
 * Plays melee weapons against puppets, bare bones and hit-counting dummies on the flat test yard,
 * and checks what they hit, cut, hold on to and sound like. A test sets up its objects, lets the
 * simulated clock run through `player`, then reads the state of the weapon and its victim.
 * Movement, contacts and damage need that time to pass, so a check straight after a call, without
 * a wait, demands an effect that is immediate.
 */
#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/destruction/destructible_sprite.h"
#include "platform/physics/joints.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/melee/blade.h"
#include "sandbox/simulation/melee/melee_weapons.h"
#include "sandbox/simulation/melee/saber_damager.h"
#include "weapons_test.h"

namespace tumbleyard::Sandbox {

namespace {

class MeleeTest : public WeaponsTest {
protected:
    // The knife keeps its own gravity, unlike an object sent off by Hurl, so it starts 0.45 above
    // the bone. At speed 12 it covers the gap of 1.6 in about 0.13 s, well within the 0.3 s that
    // the callers wait.
    Blade& ThrowKnifeAt(const Character& victim) {
        Object& knife = SpawnWeapon("knife", BoneOf(victim).Position() + Vec2{-1.6f, 0.45f});
        knife.Get<Rigidbody>().SetVelocity({12, 0});
        return *knife.FindInChildren<Blade>();
    }
    // Disabled joints are left out, so a blade may keep spare ones without changing the result.
    static int JointsInUse(const Blade& blade) {
        const auto joints = blade.GetObject().FindAll<SliderJoint>();
        return static_cast<int>(std::ranges::count_if(joints, &Component::IsEnabled));
    }
};

TEST_F(MeleeTest, ABlowCountsAboveOneSpeedAndIsCriticalFromAnother) {
    struct Case {
        float speed;
        size_t hits;
        int criticalHits;
    };
    // The limits in the club's data are squares of speeds: 9 is 3 squared and 25 is 5 squared.
    // Speed 3 lies exactly on the first limit and must not hit, while 5 lies exactly on the second
    // and must already be critical.
    for (const Case& blow : {Case{3, 0, 0}, Case{3.01f, 1, 0}, Case{5, 1, 1}}) {
        const Dummy& target = MakeDummy({1.2f, 3});
        Object& club = Make(R"(
layer: DamageWeapon
components:
  Rigidbody: {}
  CircleCollider: {}
  Stamp: {}
  BluntDamager: {pickableWeaponData: {damage: 7}, destructableData: {}, stamp: ., minHitVelocity: 9, velocityToCriticalDamage: 25}
)",
                            {0, 3});
        Hurl(club, {blow.speed, 0});
        player.Wait(0.2f);
        // Compares with a list of that many sevens, so the damage of the blow is checked along
        // with the number of blows.
        EXPECT_EQ(target.hits, std::vector<int>(blow.hits, 7)) << blow.speed;
        EXPECT_EQ(target.criticalHits, blow.criticalHits) << blow.speed;
        // Both go at once, since the next case puts its own club and dummy in the same places.
        club.DestroyNow();
        target.GetObject().DestroyNow();
    }
}

TEST_F(MeleeTest, AThrownKnifeSticksGoesAlongWithTheBodyAndKillsLater) {
    Character& victim = SpawnPuppet();
    const Blade& blade = ThrowKnifeAt(victim);
    player.Wait(0.3f);
    ASSERT_NE(blade.MainBody(), nullptr);
    Steer(victim, kRight, 0.7f);
    EXPECT_GT(blade.GetObject().Position().x, 1.5f);
    EXPECT_LT(Distance(blade.GetObject().Position(), BoneOf(victim).Position()), 0.8f);
    // The victim still lives a second after the throw and is dead one more second later, so the
    // wound must go on working while the knife is stuck.
    EXPECT_GT(HealthOf(victim), 0);
    Steer(victim, {}, 1);
    EXPECT_EQ(HealthOf(victim), 0);
}

TEST_F(MeleeTest, ABladeKeepsOneJointForEachBoneThatItIsIn) {
    // Without gravity and with a mass of 50, the bone hangs in the sword's path and gives way
    // little when struck.
    const auto makeBone = [&](float x) -> Object& {
        return Make(
            "{layer: Character, components: {Rigidbody: {gravityScale: 0, mass: 50}, "
            "BoxCollider: {size: 0.2}, CharacterBone: {type: Head}}}",
            {x, 3});
    };
    const Object& first = makeBone(1.5f);
    Object& sword = Hurl(SpawnWeapon("sword", {0, 3}), {12, 0});
    const Blade& blade = *sword.FindInChildren<Blade>();
    player.Wait(0.3f);
    EXPECT_EQ(JointsInUse(blade), 1);

    // The boxes are 0.2 wide and their centres 0.25 apart, which leaves a gap of 0.05. The second
    // bone therefore does not push the first, and the blade has to reach into both.
    Object& second = makeBone(first.Position().x + 0.25f);
    player.Wait(0.1f);
    EXPECT_EQ(JointsInUse(blade), 2);
    second.DestroyNow();
    // No frame runs in between, so the joint must be given up during the destruction itself.
    EXPECT_EQ(JointsInUse(blade), 1);
    EXPECT_EQ(blade.MainBody(), &first);
}

TEST_F(MeleeTest, ABladeLetsGoOfABodyThatIsDestroyedAndWhenItIsPickedUp) {
    Character& first = SpawnPuppet({-5, 0});
    const Blade& orphan = ThrowKnifeAt(first);
    player.Wait(0.3f);
    ASSERT_NE(orphan.MainBody(), nullptr);
    first.GetObject().Destroy();
    player.Wait(1.6f);
    EXPECT_EQ(JointsInUse(orphan), 0);
    // A knife that still hung where the body had been would be higher than this. Low down, it has
    // fallen freely.
    EXPECT_LT(orphan.GetObject().Position().y, 0.7f);

    const Character& second = SpawnPuppet();
    Character& taker = SpawnPuppet({6, 0});
    const Blade& taken = ThrowKnifeAt(second);
    player.Wait(0.3f);
    const float before = BoneOf(second).Position().x;
    taker.PickUpWeapon(*taken.GetObject().FindInParents<PickableWeapon>());
    EXPECT_EQ(JointsInUse(taken), 0);
    player.Wait(0.2f);
    // The taker stands far away at 6. A joint left over from the stab would pull the victim along
    // with the knife.
    EXPECT_NEAR(BoneOf(second).Position().x, before, 0.1f);
}

TEST_F(MeleeTest, WeaponsOnTheGroundAndInTheHandsLeaveTheirOwnerUnhurt) {
    Character& walker = SpawnPuppet({9, 0});
    float x = 0;
    // The weapons lie at 1.8, 3.6, 5.4 and 7.2, between the walker's start at 9 and the line at 1
    // that it must pass, so it has to cross them all.
    for (const std::string name : {"sword", "knife", "saber", "hammer"}) SpawnWeapon(name, {x += 1.8f, 0.45f});
    player.Wait(0.5f);
    Steer(walker, -kRight, 2.5f);
    ASSERT_LT(BoneOf(walker).Position().x, 1);

    for (const std::string name : {"spear", "saber"}) {
        Arm(walker, name);
        // Turning the aim from straight up to straight down swings the weapon past its owner's
        // body while walking.
        for (const float up : {1.f, -1.f, 1.f, -1.f}) {
            walker.InputAim({0, up});
            Steer(walker, -kRight, 0.3f);
        }
    }
    walker.DropWeapon();
    Steer(walker, -kRight, 2);
    EXPECT_EQ(HealthOf(walker), 100);
    // A sprite can lose part of its area apart from the health, so both are checked.
    for (const auto* skin : walker.GetObject().FindAllInChildren<DestructibleSprite>())
        EXPECT_EQ(skin->RemainingRatio(), 1) << skin->Whereabouts();
}

TEST_F(MeleeTest, ASaberRunsWhileItIsDraggedOrHeldAndHumsAfterASecond) {
    auto& saber = SpawnWeapon("saber").Get<PickableWeapon>();
    const auto isOpen = [&] { return saber.GetObject().Get<Animator>().GetBool("open"); };
    const auto& source = saber.GetObject().FindChild("Edge")->Get<AudioSource>();
    saber.TryBeginDrag({});
    EXPECT_TRUE(isOpen());
    player.Wait(0.8f);
    saber.Drop();
    // The drag ended after 0.8 s, before the hum was due. By now 1.6 s have gone by since it
    // began, so a hum that was not called off would be heard.
    player.Wait(0.8f);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(source.IsPlaying());

    Character& holder = SpawnPuppet();
    holder.PickUpWeapon(saber);
    player.Wait(2.5f);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(source.IsPlaying());
    holder.DropWeapon();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(source.Loops());
}

TEST_F(MeleeTest, ASaberSwishesAfterFiftyDegreesOfTurnOverTheBackground) {
    // The trigger box reaches 4.5 to each side of its centre, so the saber at the same spot is
    // well inside it.
    Make("{layer: Backdrop, components: {BoxCollider: {size: 9, trigger: true}, ScriptedBackground: {}}}", {0, 6});
    Object& saber = Hurl(SpawnWeapon("saber", {0, 6}), {});
    player.Step();
    Object& edge = *saber.FindChild("Edge");
    edge.SetLayer(GameLayers::DAMAGE_WEAPON_LAYER);
    const auto swishesAt = [&](float angle) {
        // Silences the previous swish, so that a source found playing afterwards was started by
        // this turn.
        edge.Get<AudioSource>().Stop();
        saber.SetRotation(angle);
        player.Step(3);
        return edge.Get<AudioSource>().IsPlaying();
    };
    EXPECT_FALSE(swishesAt(-5));
    // The turn counts from the angle of 0 at the start, not from the last pose: -5 to 49 is 54
    // degrees and yet silent, while 51 is enough.
    EXPECT_FALSE(swishesAt(49));
    EXPECT_TRUE(swishesAt(51));
    EXPECT_FALSE(swishesAt(120)) << "too soon after the last";
    player.Wait(0.4f);
    // The turn now counts from 120, although that pose made no sound: 160 is 40 degrees on, 175 is
    // 55. Counted from 51, 160 would already have been enough.
    EXPECT_FALSE(swishesAt(160));
    EXPECT_TRUE(swishesAt(175));
}

TEST_F(MeleeTest, EachClawLandsOneHitAnAttackAndSparesZombies) {
    auto& zombie = Make("{from: sandbox/units/puppet/puppet, layer: EnemyCharacter}").Get<Character>();
    Arm(zombie, "claws");
    player.Wait(0.4f);
    // The victims share one spot in front of the zombie. As triggers they register touches but
    // push neither the claws nor each other.
    const auto makeVictim = [&](const std::string& layer) -> Dummy& {
        Dummy& victim = MakeDummy({1.1f, 2}, layer);
        victim.GetObject().Get<Collider>().SetTrigger(true);
        return victim;
    };
    const Dummy& other = makeVictim("EnemyCharacter");
    zombie.StartAttack();
    player.Wait(0.1f);
    const Dummy& first = makeVictim("Character");
    const Dummy& second = makeVictim("Character");
    player.Wait(0.2f);
    EXPECT_TRUE(other.hits.empty());
    // Which victim a claw finds first is left open, so the hits are added up. Two claws with one
    // hit each make 2, whereas claws that struck both victims would make 4.
    EXPECT_EQ(first.hits.size() + second.hits.size(), 2u);

    zombie.StartAttack();
    player.Wait(0.1f);
    // A new attack gives each claw its hit back, though the victims have not moved.
    EXPECT_EQ(first.hits.size() + second.hits.size(), 4u);
}

}  // namespace

}  // namespace tumbleyard::Sandbox
