/*
 * Hurts puppets and a vehicle and checks health, blood, torn limbs, cut skin and the fading of the
 * dead. An ordinary hit on a body part takes two steps: Hurt leaves damage waiting on the part,
 * and Mark runs the stamp that wounds the skin and lets that damage through. Forced hits skip the
 * second step. The stamp's object also serves as the source of each hit, so Hurt moves it to the
 * part first. Tests read the result from the health component, the remaining skin, and the blood
 * effects present in the world.
 */
#include "core/saves/session_progress_service.h"
#include "platform/audio/audio_source.h"
#include "platform/destruction/destructible_sprite.h"
#include "platform/destruction/destruction_parts.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/shell/spawning/splat.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/health/body_fragments.h"
#include "sandbox/simulation/health/health_part.h"
#include "sandbox/simulation/health/splat_particles.h"
#include "sandbox/simulation/health/stamp.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

using enum CharacterBoneType;

class HealthTest : public SandboxTest {
protected:
    // The bullet profile is shared by all stamps of a test, and its mask limits it to characters.
    // Tests change its size, paint or cut flag in place, so a change holds for every later stamp.
    HealthTest() : SandboxTest("sandbox/flat") {
        stamp = Make("{components: {Stamp: {}}}").Get<Stamp>();
        bullet.Mask = GameLayers::CHARACTER_MASK;
        bullet.StampSize = Vec2(0.15f);
    }

    HealthComponent& Health() const { return puppet->GetObject().Get<HealthComponent>(); }
    HealthPart& Part(CharacterBoneType type) const { return BoneOf(*puppet, type).Get<HealthPart>(); }
    DestructibleSprite& Skin(CharacterBoneType type) const {
        return *BoneOf(*puppet, type).FindInChildren<DestructibleSprite>();
    }
    // Taken from the collider's bounds at the moment of the call, so it follows the part as the
    // body moves.
    Vec2 Middle(CharacterBoneType type) const { return BoneOf(*puppet, type).Get<Collider>().Bounds().Centre(); }
    void Hurt(CharacterBoneType type, int damage, bool force) {
        stamp->GetObject().SetPosition(Middle(type));
        Part(type).ApplyDamage(damage, stamp->GetObject(), force);
    }
    void Mark(CharacterBoneType type) { stamp->Execute(&bullet, Part(type).GetDestructableData(), Middle(type)); }
    size_t BloodEffects() const { return player.FindAll<SplatParticles>().size(); }

    Ref<Character> puppet;
    Ref<Stamp> stamp;
    DestructableData bullet;
};

TEST_F(HealthTest, HealthIsCappedAndDeathIsFinal) {
    auto& health = Make("{components: {HealthComponent: {maxHealth: 10}}}").Get<HealthComponent>();
    player.Step();
    std::string story;
    health.OnDeath.Add(&health, [&] { story += "death "; });
    health.OnHealthChange.Add(&health, [&](int value) { story += std::to_string(value) + ' '; });
    // Healing by the largest int must neither overflow nor pass the cap: the value stays 10 and is
    // still reported. The 3 then leaves 7, the 30 stops at 0 with the death told before the value,
    // and the last Heal adds nothing to the story.
    health.Heal(std::numeric_limits<int>::max());
    health.ApplyDamage(3);
    health.ApplyDamage(30);
    health.Heal(5);
    EXPECT_EQ(story, "10 7 death 0 ");
    EXPECT_FALSE(health.IsAlive());
}

TEST_F(HealthTest, AHitDoesDamageOnlyOnceItsStampHasLeftAWound) {
    puppet = SpawnPuppet();
    // Only the latest hit waits. The 10 replaces the 30, so the mark below brings health to 90 and
    // not to 60.
    Hurt(BodyUp, 30, false);
    Hurt(BodyUp, 10, false);
    // This stamp names the right part but lands far from the body, so it leaves no wound and
    // releases no damage.
    stamp->Execute(&bullet, Part(BodyUp).GetDestructableData(), {5, 5});
    EXPECT_EQ(Health().Health(), 100);
    EXPECT_EQ(BloodEffects(), 0u);

    Mark(BodyUp);
    EXPECT_LT(Skin(BodyUp).RemainingRatio(), 1);
    EXPECT_EQ(Health().Health(), 90);
    EXPECT_EQ(BloodEffects(), 1u);

    // The waiting damage is spent, and a forced hit waits for nothing. Its burst is too soon after the first.
    bullet.StampSize *= 2;
    // The doubled stamp reaches skin that the first one left at the same spot. Health stays at 90
    // through it, and the forced 5 brings it to 85.
    Mark(BodyUp);
    Hurt(BodyUp, 5, true);
    EXPECT_EQ(Health().Health(), 85);
    EXPECT_EQ(BloodEffects(), 1u);
    player.Wait(0.2f);
    Hurt(BodyUp, 5, true);
    EXPECT_EQ(BloodEffects(), 2u);

    player.Wait(2);
    EXPECT_EQ(BloodEffects(), 0u);
    EXPECT_NE(player.Find<Splat>(), nullptr);
    player.Wait(20);
    EXPECT_EQ(player.Find<Splat>(), nullptr);
}

// Health starts at 100, so the head may cost it 0.3 of that, or 30. The first hit of 10 counts
// double and leaves 80, the second is cut to the remaining 10 and leaves 70, and the third takes
// nothing. Raw damage goes on adding up: 30 is still below 1.2 times the share, or 36, while the
// fourth hit makes it 40, tears the head off and kills.
TEST_F(HealthTest, APartScalesItsHitsUpToItsShareAndTearsByTheRawOnes) {
    puppet = Make(R"(
        from: sandbox/units/puppet/puppet
        children:
          - name: Body/Head
            components: {HealthPart: {maxPercentDamage: 0.3, damageK: 2, originalDamagePercentToBreak: 1.2}}
    )")
                 .Get<Character>();
    player.Step();
    for (const int expected : {80, 70, 70, 0}) {
        Hurt(Head, 10, true);
        EXPECT_EQ(Health().Health(), expected);
    }
}

TEST_F(HealthTest, EnoughDamageTearsALimbOffAndTheBodyDiesFadesAndGoes) {
    puppet = SpawnPuppet();
    int deaths = 0;
    puppet->OnDie().Add(stamp.Get(), [&] { ++deaths; });
    Object& arm = BoneOf(*puppet, FrontArmUp);
    Hurt(FrontArmUp, 50, false);
    Mark(FrontArmUp);
    Part(FrontArmUp).CriticalDamage();
    // Losing the head after the arm must still count as a single death.
    Part(Head).CriticalDamage();
    arm.Get<Rigidbody>().AddImpulse({-12, 6});
    player.Wait(1);

    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(puppet->IsDead());
    EXPECT_EQ(arm.Tag(), "Dead");
    EXPECT_EQ(arm.FindAllInChildren<SplatParticles>().size(), 1u);
    EXPECT_GT(Distance(arm.Position(), BoneOf(*puppet).Position()), 2);

    player.Wait(4.5f);
    // Some 5.5 seconds after the death the skin is partly transparent, and by 7.1 seconds the
    // whole puppet is gone.
    EXPECT_NEAR(Skin(Head).GetObject().Get<SpriteRenderer>().GetColor().a, 0.55f, 0.2f);
    player.Wait(1.6f);
    EXPECT_FALSE(puppet);
}

TEST_F(HealthTest, AJointThatBreaksUnderItsLoadKills) {
    puppet = SpawnPuppet();
    Object& head = BoneOf(*puppet, Head);
    // The low limit lets the upward impulse break the neck through the physics alone, with no
    // damage applied by the test.
    head.Get<HingeJoint>().SetBreakForce(500);
    head.Get<Rigidbody>().AddImpulse({0, 60});
    player.Wait(0.1f);
    EXPECT_TRUE(puppet->IsDead());
    EXPECT_FALSE(Health().IsAlive());
    EXPECT_EQ(head.Tag(), "Dead");
}

TEST_F(HealthTest, AWoundMakesTheLivingCryOutButNotTheDead) {
    puppet = SpawnPuppet();
    const AudioSource& voice = BoneOf(*puppet, BodyUp).Get<AudioSource>();
    // The source has to be silent first, or a sound left from the spawn would pass for the cry.
    ASSERT_TRUE(player.WaitUntil([&] { return !voice.IsPlaying(); }, 3));
    // A shin has no thud of its own, so what sounds is the cry.
    Hurt(FrontLegDown, 5, true);
    EXPECT_TRUE(voice.IsPlaying());

    Health().DieImmediate();
    player.Wait(3);
    ASSERT_TRUE(player.WaitUntil([&] { return !voice.IsPlaying(); }, 3));
    Hurt(FrontLegDown, 5, true);
    EXPECT_FALSE(voice.IsPlaying());
}

// The soft landing comes first, as BloodEffects counts the whole world and must still be zero for
// it. The speed doubles as the x position, which keeps the two bodies apart, and 16 merely
// separates the two cases.
TEST_F(HealthTest, AHardLandingSpillsBloodAndASoftOneDoesNot) {
    for (const float speed : {8.f, 25.f}) {
        puppet = Spawn("sandbox/units/puppet/puppet", {speed, 2}).Get<Character>();
        for (CharacterBone* bone : puppet->Bones()) bone->RigidBody2D().SetVelocity({0, -speed});
        player.Wait(0.5f);
        EXPECT_EQ(BloodEffects() > 0, speed > 16);
    }
}

TEST_F(HealthTest, WithTheHiddenUnlockThereIsDamageButNoBlood) {
    // Set before the puppet is spawned, so its skin is created with the unlock already in force.
    player.Service<Core::SessionProgressService>().SetIsSecretUnlocked(true);
    puppet = SpawnPuppet();
    EXPECT_TRUE(Skin(Head).UsesAlternativeMaterial());
    Hurt(Head, 100, false);
    Mark(Head);
    EXPECT_TRUE(puppet->IsDead());
    for (CharacterBone* bone : puppet->Bones()) bone->RigidBody2D().SetVelocity({60, 0});
    // WaitUntil gives false only when the condition never held, so this watches the full three
    // seconds for blood and splats.
    EXPECT_FALSE(player.WaitUntil([&] { return BloodEffects() > 0 || player.Find<Splat>(); }, 3));
}

TEST_F(HealthTest, APieceThatIsCutLooseFallsAndFadesAway) {
    puppet = SpawnPuppet();
    // A strip wider than the head but only 0.08 high, slightly above its middle, severs the top
    // from the rest.
    Skin(Head).Stamp({.position = Middle(Head) + Vec2{0, 0.2f}, .size = {3, 0.08f}});
    const Ref<CharacterDestructionPart> piece = player.Find<CharacterDestructionPart>();
    ASSERT_TRUE(piece);
    const Object& object = piece->GetObject();
    EXPECT_EQ(object.GetLayer(), GameLayers::CHARACTER_DESTRUCTION_LAYER);
    // Without these two components a loose piece can't be split into further pieces.
    EXPECT_FALSE(object.Find<SpriteSplitter>() || object.Find<DestructionPartGenerator>());
    player.Wait(2);
    EXPECT_NEAR(object.Get<BoxCollider>().Bounds().min.y, 0, 0.05f);
    player.Wait(2.1f);
    EXPECT_FALSE(piece);
}

// The source keeps its own priority throughout. A target of priority 0 ties with it, so sourceCuts
// decides; one of priority 1 outranks it, so targetCuts decides.
TEST_F(HealthTest, TheProfileOfHigherPriorityDecidesAStampAndTheSourceWinsATie) {
    struct Case {
        int targetPriority;
        bool sourceCuts;
        bool targetCuts;
        bool cut;
    };
    float x = 0;
    for (const Case& c :
         {Case{0, true, false, true}, {0, false, true, false}, {1, true, false, false}, {1, false, true, true}}) {
        puppet = SpawnPuppet({x += 3, 0});
        DestructableData target = bullet;
        target.Priority = c.targetPriority;
        target.IsDestructable = c.targetCuts;
        bullet.IsDestructable = c.sourceCuts;
        // Without a position it lands where the stamp's own object is.
        stamp->GetObject().SetPosition(Middle(Head));
        // A stamp without a target profile must do nothing. The third case shows it: the source
        // cuts there, yet the skin has to stay whole.
        stamp->Execute(&bullet, nullptr);
        stamp->Execute(&bullet, &target);
        EXPECT_EQ(Skin(Head).RemainingRatio() < 1, c.cut) << x;
    }
}

TEST_F(HealthTest, AVehiclePartTakesItsDamageAtOnceAndShowsEveryHit) {
    Object& car =
        Make("{components: {HealthComponent: {maxHealth: 50}, VehicleHealthPart: {particle: sandbox/crate}}}");
    player.Step();
    for (const int expected : {20, 0, 0}) {
        car.Get<VehicleHealthPart>().ApplyDamage(30, stamp->GetObject(), false);
        EXPECT_EQ(car.Get<HealthComponent>().Health(), expected);
    }
    // The car itself has no rigidbody, so the three found belong to the crates that stand in for
    // particles, one for each hit, including the one that found health already at zero.
    EXPECT_EQ(player.FindAll<Rigidbody>().size(), 3u);
}

TEST_F(HealthTest, TenThousandRandomStampsOnLivingAndDeadBodiesDoNoHarm) {
    RandomSource& random = player.Rng();
    size_t mostFragments = 0;
    for (int body = 0; body < 50; ++body) {
        puppet = Spawn("sandbox/units/puppet/puppet", {static_cast<float>(body % 10) * 6 - 30, 0}).Get<Character>();
        player.Step();
        puppet->InputMovement({random.Range(-1.f, 1.f), 0});
        // Fifty bodies with 200 hits each make the ten thousand. Twenty frames run per body, so
        // many stamps fall between two frames, and hits go on after a body has died.
        for (int hit = 0; hit < 200; ++hit) {
            const CharacterBoneType type = random.Pick(puppet->Bones())->Type();
            bullet.StampSize = {random.Range(0.f, 0.5f), random.Range(0.f, 0.15f)};
            bullet.StampPaint = static_cast<StampPaint>(random.Range(0, 3));
            Hurt(type, random.Range(0, 6), false);
            stamp->Execute(&bullet, Part(type).GetDestructableData(), Middle(type) + random.InsideUnitCircle() * 0.3f);
            if (hit % 10 == 0) player.Step();
        }
        mostFragments = std::max(mostFragments, player.FindAll<CharacterDestructionPart>().size());
        Health().DieImmediate();
    }
    // Guards against an empty run: random stamps that never cut anything loose would prove little.
    EXPECT_GT(mostFragments, 10u);
    player.Wait(7.5f);
    EXPECT_FALSE(player.Find<Character>() || player.Find<CharacterDestructionPart>());
}

}  // namespace
}  // namespace tumbleyard::Sandbox
