/*
 * Checks how a character takes, aims, swaps, drops and loses a weapon, mostly with one puppet that
 * the fixture spawns beforehand. Arming it leads to the weapon handler, whose hands, joints and
 * current weapon the helpers read after some frames have passed. The weapon's own state is
 * followed too: body type, gravity, layer, mirroring, colliders and the zone in which it is
 * offered. The last tests cover that offer, by button and by key. Waits matter, because a joint to
 * the hand is made some time after the pick-up.
 */
#include "platform/physics/joints.h"
#include "platform/ui/ui.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/weapons/rotators.h"
#include "sandbox/simulation/weapons/weapon_interaction.h"
#include "weapons_test.h"

namespace tumbleyard::Sandbox {

namespace {

class HolderTest : public WeaponsTest {
protected:
    WeaponHandler& Hands() const { return *holder->GetWeaponHandler(); }
    // Tells the two ways of holding apart: the tests expect no joint for a pistol and one for a
    // knife.
    size_t HandJoints() const { return Hands().FrontHand().FindAll<FixedJoint>().size(); }
    // The direction of the weapon itself, not the aim that was asked for. There has to be a weapon
    // in the hands.
    float Aim() const { return AngleOf(Hands().Weapon()->GetObject().Right()); }
    // Walks for a while and gives the widest gap there was between a hand and its grip.
    float WidestGap(Vec2 input, float seconds) {
        const PickableWeapon& weapon = *Hands().Weapon();
        float widest = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * Playtest::Player::kFramesPerSecond); ++frame) {
            // The input is given again before each step, so walking goes on for the whole
            // measurement.
            holder->InputMovement(input);
            player.Step();
            // The front hand is compared with the weapon's own position and the back hand with the
            // weapon's point for it; the wider of the two gaps counts.
            widest = std::max({widest, Distance(Hands().FrontHand().Position(), weapon.GetObject().Position()),
                               Distance(Hands().BackHand().Position(), weapon.BackHandPoint().Position())});
        }
        return widest;
    }

    // A reference that can be set anew, as one test destroys this puppet and spawns another for
    // each of its cases.
    Ref<Character> holder = SpawnPuppet();
};

TEST_F(HolderTest, AWeaponStaysInBothHandsThroughAimingTurningWalkingAndJumping) {
    // A hand is about this wide.
    constexpr float kHand = 0.25f;
    holder->SetUnderPlayerControll(true);
    for (const std::string name : {"rifle", "sword"}) {
        SCOPED_TRACE(name);
        const PickableWeapon& weapon = Arm(*holder, name);
        holder->InputAim(kRight);
        player.Wait(0.6f);
        // The weapon need not point exactly along the aim, so its angle for a level aim is the
        // base for the later checks.
        const float level = Aim();
        // Thirteen small steps of 5 degrees, with the gap measured during each, so a hand that
        // lags behind for a moment is noticed.
        for (int angle = 0; angle <= 60; angle += 5) {
            holder->InputAim(DirectionOf(static_cast<float>(angle)));
            EXPECT_LT(WidestGap({}, 0.05f), kHand);
        }
        player.Wait(0.4f);
        EXPECT_NEAR(Aim(), level + 60, 4);

        holder->LookAt(-1);
        holder->InputAim(DirectionOf(120));
        EXPECT_LT(WidestGap({}, 0.4f), kHand);
        // Mirroring turns an angle into 180 minus itself: the level + 60 of before becomes 120 -
        // level.
        EXPECT_NEAR(Aim(), 120 - level, 4);

        holder->LookAt(1);
        holder->InputAim(DirectionOf(60));
        EXPECT_LT(WidestGap(kRight, 1), kHand);
        // Read before the jump, so the rise of half a unit is measured from his own standing
        // height.
        const float standing = BoneOf(*holder).Position().y;
        holder->Jump();
        EXPECT_LT(WidestGap(kRight, 0.5f), kHand);
        EXPECT_GT(BoneOf(*holder).Position().y, standing + 0.5f);
        EXPECT_LT(WidestGap({}, 1.5f), kHand);
        EXPECT_EQ(Hands().Weapon(), &weapon);
    }
}

// The angle is the input plus the offset, clamped to the border: 35 gives 45, 110 gives 120 and so
// 60, -50 gives -40 and so -30. The hand goes from its first to its second position as the angle
// runs from 0 to 90, before the clamp to the border: 45 is halfway, (0.1, 0.2), while 120 counts
// as the far end and -40 as the near one.
TEST_F(HolderTest, ThePoseShiftsAndClampsTheAimAndMovesTheFrontHand) {
    Object& gun = Make(R"(
from: sandbox/weapons/pistol/pistol
components:
  RangePickableWeapon:
    defaultData: {rotationBorder: [-30, 60], angelOffset: 10, frontHandPosition: [0.2, 0], secondPosition: true,
                  secondFrontHandPosition: [0, 0.4], secondPositionAngel: [0, 90]}
)");
    holder->PickUpWeapon(gun.Get<PickableWeapon>());
    struct Case {
        float input, angle;
        Vec2 hand;
    };
    for (const Case& aim : {Case{35, 45, {0.1f, 0.2f}}, Case{110, 60, {0, 0.4f}}, Case{-50, -30, {0.2f, 0}}}) {
        Hands().RotateHands(aim.input);
        EXPECT_FLOAT_EQ(player.Find("Level/Aim")->LocalRotation(), aim.angle);
        EXPECT_LT(Distance(player.Find("FrontHandTarget")->LocalPosition(), aim.hand), 1e-5f);
    }
}

TEST_F(HolderTest, ASecondWeaponSetsTheFirstCompletelyFree) {
    // Facing left mirrors the weapon, so the check below can tell whether the release undoes that
    // as well.
    holder->LookAt(-1);
    const PickableWeapon& first = Arm(*holder, "pistol");
    const Collider& zone = *first.GetObject().FindInChildren<WeaponInteraction>()->GetCollider();
    // These three state what being held changes. Without them the checks after the swap could pass
    // for a weapon that was never altered.
    EXPECT_TRUE(first.GetObject().IsMirrored());
    EXPECT_FALSE(first.Colliders()[0]->IsEnabled());
    EXPECT_FALSE(zone.IsEnabled());

    Arm(*holder, "rifle");
    EXPECT_EQ(first.GetObject().Parent(), nullptr);
    EXPECT_EQ(first.GetObject().WorldScale(), Vec2(1, 1));
    EXPECT_EQ(first.GetObject().GetLayer(), GameLayers::WEAPON_LAYER);
    EXPECT_EQ(first.GetRigidbody().Type(), BodyType::Dynamic);
    EXPECT_TRUE(first.Colliders()[0]->IsEnabled());
    // While held, the weapon may be set to pass through its holder; once free it has to collide
    // with him again.
    EXPECT_FALSE(first.Colliders()[0]->Ignores(BoneOf(*holder).Get<Collider>()));
    EXPECT_TRUE(zone.IsEnabled());
}

TEST_F(HolderTest, ADropCancelsThePendingJoint) {
    Arm(*holder, "bat");
    player.Wait(0.2f);
    const PickableWeapon& gun = Arm(*holder, "pistol");
    player.Wait(0.4f);
    // The bat was swapped after 0.2 s. If its joint were still to come, it would turn up during
    // this wait and tie the pistol to the hand.
    EXPECT_EQ(HandJoints(), 0u);
    EXPECT_EQ(gun.GetRigidbody().Type(), BodyType::Kinematic);

    const PickableWeapon& knife = Arm(*holder, "knife");
    player.Wait(0.4f);
    EXPECT_EQ(HandJoints(), 1u);
    EXPECT_EQ(knife.GetRigidbody().Type(), BodyType::Dynamic);
    // Hanging on the joint, the knife stays a dynamic body but without weight; the drop has to
    // give the weight back.
    EXPECT_EQ(knife.GetRigidbody().GravityScale(), 0);
    holder->DropWeapon();
    EXPECT_EQ(HandJoints(), 0u);
    EXPECT_EQ(knife.GetRigidbody().GravityScale(), 1);
}

TEST_F(HolderTest, TheHandsLetGoOfAWeaponThatIsDestroyedInThem) {
    const auto handHeight = [&] { return Hands().FrontHand().Position().y; };
    // The height of the empty hand, taken before the first weapon, is what the hand has to return
    // to each time.
    const float hanging = handHeight();
    // The times differ so that a weapon is lost soon after the pick-up as well as later, when it
    // is fully in the hands.
    for (const auto& [name, heldFor] : {std::pair{"smg", 0.4f}, {"bat", 0.1f}, {"saber", 0.5f}, {"claws", 0.4f}}) {
        SCOPED_TRACE(name);
        PickableWeapon& weapon = Arm(*holder, name);
        holder->InputAim({1, 1});
        holder->StartAttack();
        player.Wait(heldFor);
        weapon.GetObject().DestroyNow();
        // Input goes on after the weapon is gone, and the handler has to put up with both calls.
        holder->InputAim(kRight);
        holder->StopAttack();
        player.Wait(0.6f);
        EXPECT_FALSE(Hands().HaveWeapon());
        EXPECT_EQ(HandJoints(), 0u);
        EXPECT_TRUE(Hands().FrontHand().Children().empty());
        EXPECT_NEAR(handHeight(), hanging, 0.1f);
    }
}

TEST_F(HolderTest, AWeaponTuggedAtInTheHandsIsNotOfferedToOthers) {
    PickableWeapon& bat = Arm(*holder, "bat");
    // Beginning a drag and dropping it would normally make a weapon available again, but this one
    // is still in someone's hands.
    bat.TryBeginDrag({});
    bat.Drop();
    EXPECT_FALSE(bat.GetObject().FindInChildren<WeaponInteraction>()->GetCollider()->IsEnabled());
    EXPECT_EQ(bat.GetObject().GetLayer(), GameLayers::DAMAGE_WEAPON_LAYER);
}

TEST_F(HolderTest, LetteringNeverReadsBackwards) {
    Object& dynamite = SpawnProp("dynamite", {3, 0.3f});
    const Object& label = *dynamite.FindChild("Label");
    holder->LookAt(-1);
    holder->PickUpWeapon(dynamite.Get<PickableWeapon>());
    // Starts on the left, turns right and goes back, so the label has to follow the change in both
    // directions.
    for (const float side : {-1.f, 1.f, -1.f}) {
        holder->LookAt(side);
        EXPECT_EQ(dynamite.IsMirrored(), side < 0);
        EXPECT_FALSE(label.IsMirrored());
    }
    // Dropped while facing left, so the release has to undo the weapon's mirroring and leave the
    // label readable.
    holder->DropWeapon();
    EXPECT_FALSE(dynamite.IsMirrored());
    EXPECT_FALSE(label.IsMirrored());
}

TEST_F(HolderTest, TheButtonIsOfferedOnlyToAControlledCharacterInTheZone) {
    SpawnWeapon("pistol", {3, 0.3f});
    BoneOf(*holder, CharacterBoneType::BodyDown).FindChild("Trigger")->SetActive(true);
    // Walks up to the weapon without being under the player's control, so no button may appear.
    Steer(*holder, kRight, 0.8f);
    EXPECT_FALSE(player.Sees("PickUp"));
    Steer(*holder, kRight, 0.6f);

    holder->SetUnderPlayerControll(true);
    // The same place again, coming back from the other side, now under control: the button appears
    // and goes once he has walked on.
    Steer(*holder, -kRight, 0.6f);
    EXPECT_TRUE(player.Sees("PickUp"));
    Steer(*holder, -kRight, 1);
    EXPECT_FALSE(player.Sees("PickUp"));

    Steer(*holder, kRight, 1);
    Steer(*holder, {}, 0.3f);
    player.Tap("PickUp/Button");
    EXPECT_TRUE(Hands().HaveWeapon());
}

// The key stands for one tap on one button: of the weapons offered side by side it picks up the nearest, whichever was
// offered first and whichever button is drawn over the other, and leaves the rest lying. A tap on another's button
// still picks that one up.
TEST_F(HolderTest, OnePressOfTheKeyPicksUpOnlyTheNearestWeaponOnOffer) {
    struct Gun {
        std::string name;
        // Ahead of the character's grip.
        float ahead;
    };
    const struct {
        std::string name;
        std::vector<Gun> guns;
        // Set where the case is meant to have the nearest weapon's button hidden under another.
        bool nearestCovered;
    } cases[] = {
        {"pistol nearer", {{"pistol", 0.3f}, {"shotgun", 0.9f}}, false},
        {"shotgun nearer", {{"pistol", 0.9f}, {"shotgun", 0.3f}}, false},
        {"three close together", {{"pistol", 0.3f}, {"shotgun", 0.7f}, {"rifle", 1.1f}}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh puppet for each case, so neither the weapon picked up last nor the place reached
        // carries over.
        holder->GetObject().DestroyNow();
        holder = SpawnPuppet();
        holder->SetUnderPlayerControll(true);
        BoneOf(*holder, CharacterBoneType::BodyDown).FindChild("Trigger")->SetActive(true);
        const Vec2 grip = BoneOf(*holder, CharacterBoneType::BodyDown).Position();
        std::vector<Object*> guns;
        // Held where they are put, so that they neither slide apart nor pile up.
        for (const Gun& gun : test.guns) {
            guns.push_back(&SpawnWeapon(gun.name, {grip.x + gun.ahead, 0.25f}));
            guns.back()->Get<Rigidbody>().SetType(BodyType::Kinematic);
        }
        player.Wait(0.5f);
        // Measured after the wait and from the trigger, because the character may have shifted
        // since the weapons were placed.
        const Vec2 character = BoneOf(*holder, CharacterBoneType::BodyDown).FindChild("Trigger")->Position();
        const auto nearest = std::min_element(guns.begin(), guns.end(), [&](const Object* a, const Object* b) {
            return Distance(a->Position(), character) < Distance(b->Position(), character);
        });
        Object& nearer = **nearest;
        // The last to come, so that its button is on top for the tap.
        Object& other = *guns[nearest == guns.end() - 1 ? 0 : guns.size() - 1];
        ASSERT_TRUE(player.Sees(nearer.Name() + "/PickUp") && player.Sees(other.Name() + "/PickUp"));
        // Whether a finger there would press another weapon's button.
        Object& nearerButton = *nearer.FindChild("PickUp")->FindChild("Button");
        Ui& ui = GetWorld().Get<Ui>();
        // Asks which element a touch at the button's centre would reach.
        const Object* onTop = ui.Raycast(ui.ScreenRect(nearerButton)->Centre());
        // A hit on a child of the button still counts as the button itself.
        const bool covered = onTop && !onTop->IsWithin(nearerButton);
        // Fails if the weapons stop overlapping as the case requires, since the key would then no
        // longer be tested against a covered button.
        ASSERT_TRUE(covered || !test.nearestCovered);

        player.HoldKey(Key::E, 0.05f);
        player.Wait(0.5f);
        EXPECT_EQ(Hands().Weapon(), &nearer.Get<PickableWeapon>());
        for (const Object* gun : guns) {
            if (gun != &nearer) {
                // No parent means that it still lies free and is in nobody's hands.
                EXPECT_EQ(gun->Parent(), nullptr) << gun->Name();
            }
        }
        EXPECT_TRUE(player.Sees(other.Name() + "/PickUp"));

        // The hands are full by now, so this also swaps the nearest weapon for the tapped one.
        player.Tap(other.Name() + "/PickUp/Button");
        EXPECT_EQ(Hands().Weapon(), &other.Get<PickableWeapon>());
        for (Object* gun : guns) gun->DestroyNow();
    }
}

}  // namespace

}  // namespace tumbleyard::Sandbox
