/*
 * Plays a puppet in the flat sandbox scene and checks how it holds weapons, picks its side, and
 * gets into and out of a buggy. The fixture listens to the character's weapon and vehicle changes,
 * and its handlers append a word for each to one shared story string. Arm and Seat bring the
 * character into a state and run the simulation on the way; the tests then compare the story with
 * the rotator's side, a leg's body and a sorting layer. A test that needs a fresh character calls
 * Replace, which also starts the story anew.
 */
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/vehicles/base_vehicle_logic.h"
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

class CharacterTest : public SandboxTest {
protected:
    CharacterTest() : SandboxTest("sandbox/flat") { Replace(); }

    void Replace() {
        if (character) character->GetObject().DestroyNow();
        character = SpawnPuppet();
        // Cleared after the old character is gone, so nothing its destruction may have logged
        // leaks into the next case.
        story.clear();
        character->OnChangeWeapon().Add(character.Get(),
                                        [this](PickableWeapon* held) { story += held ? "armed " : "unarmed "; });
        character->OnChangeVehicle().Add(character.Get(),
                                         [this](IVehicle* entered) { story += entered ? "in " : "out "; });
    }
    PickableWeapon& Arm(const std::string& name) {
        auto& weapon = Spawn("sandbox/weapons/" + name + "/" + name, {1, 1}).Get<PickableWeapon>();
        player.Step();
        character->PickUpWeapon(weapon);
        return weapon;
    }
    // Two seconds pass in all: half a second before the character is seated, and one and a half
    // after it, so callers see a pose that has had time to settle.
    Object& Seat() {
        Object& buggy = Spawn("sandbox/vehicles/buggy/buggy", {0, 1.2f});
        player.Wait(0.5f);
        buggy.Get<BaseVehicleLogic>().SeatCharacter(*character, *buggy.FindInChildren<VehicleSeatPlace>());
        player.Wait(1.5f);
        return buggy;
    }
    LookSide Side() const { return character->GetObject().Get<PuppetRotator>().GetLookSide(); }
    const Rigidbody& Leg() const { return character->FindBone(CharacterBoneType::FrontLegUp)->RigidBody2D(); }
    std::string SortingLayer() const { return BoneOf(*character).FindInChildren<SpriteRenderer>()->SortingLayer(); }

    Ref<Character> character;
    std::string story;
};

// The pistol's angle is its elevation whichever side it points to: {1, 1} gives 45 and {-1, -1}
// gives -45. The bat's is counted from the left, where the character faces, so {1, 2} gives 180 -
// 63.43 = 116.57.
TEST_F(CharacterTest, AGunIsAimedAboveTheHorizonAndAClubFromTheFacingSide) {
    struct Case {
        const char* weapon;
        Vec2 aim;
        float angle;
    };
    const Object& aim = *character->GetObject().FindChild("Rig/BodyDown/BodyUp/Level/Aim");
    character->LookAt(-1);
    for (const Case& c : {Case{"pistol", {-1, 0}, 0},
                          {"pistol", {1, 1}, 45},
                          {"pistol", {-1, -1}, -45},
                          {"bat", {-1, 0}, 0},
                          {"bat", {1, 2}, 116.57f}}) {
        const PickableWeaponData& pose = *Arm(c.weapon).Data;
        character->InputAim(c.aim);
        // A released stick reports zero, and that must leave the last aim in place, as the
        // expected angle still comes from c.aim.
        character->InputAim({0, 0});
        EXPECT_NEAR(aim.LocalRotation(),
                    Clamp(c.angle + pose.AngelOffset, pose.RotationBorder.x, pose.RotationBorder.y), 0.1f)
            << c.weapon << c.angle;
    }
}

TEST_F(CharacterTest, WithAWeaponItTurnsByItsAimAndNotByItsWalk) {
    // Small aims to the other side must not flip an armed character: half the threshold leaves it
    // facing right although it walks left, and just past the threshold turns it. With empty hands
    // even a walk of 0.01 decides the side.
    const float threshold = Arm("pistol").Data->RotationAbs;
    character->InputMovement({-1, 0});
    character->LookAt(-threshold / 2);
    EXPECT_EQ(Side(), LookSide::Right);
    character->LookAt(-threshold - 0.01f);
    EXPECT_EQ(Side(), LookSide::Left);
    character->DropWeapon();
    character->InputMovement({0.01f, 0});
    EXPECT_EQ(Side(), LookSide::Right);
}

TEST_F(CharacterTest, ItLetsGoOfAWeaponForAnotherForASeatAndWhenItIsDestroyed) {
    // Dropping with empty hands must log nothing, since the expected story opens with "armed".
    character->DropWeapon();
    const PickableWeapon& first = Arm("pistol");
    PickableWeapon& second = Arm("bat");
    EXPECT_EQ(first.GetObject().Parent(), nullptr);
    second.GetObject().Destroy();
    // Destroy does not act at once as DestroyNow does, so frames have to pass before the loss of
    // the bat is noted.
    player.Step(2);
    Arm("pistol");
    Seat();
    EXPECT_EQ(story, "armed unarmed armed unarmed armed unarmed in ");
}

TEST_F(CharacterTest, OnlyThePlayersCharacterDropsItsWeaponWhenItGoesLimp) {
    for (const bool controlled : {false, true}) {
        Replace();
        character->SetUnderPlayerControll(controlled);
        Arm("pistol");
        character->FindBone(CharacterBoneType::Head)->TryBeginDrag({});
        EXPECT_EQ(character->GetPickableWeapon() == nullptr, controlled);
    }
}

TEST_F(CharacterTest, EveryWayOutOfASeatGivesItItsLegsBack) {
    struct Way {
        const char* name;
        std::function<void(Object& vehicle)> leave;
        bool stands;
    };
    const Way ways[] = {
        {"button", [this](Object&) { player.Service<ExitVehicleButton>().OnClickButton(); }, true},
        {"wreck", [](Object& vehicle) { vehicle.Destroy(); }, true},
        {"drag", [this](Object&) { character->FindBone(CharacterBoneType::Head)->TryBeginDrag({}); }, false},
        {"death", [this](Object&) { character->OnDead(); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Replace();
        // Held as a Ref because the wreck case destroys the vehicle; the check at the end of the
        // loop then skips it.
        const Ref<Object> vehicle = Seat();
        EXPECT_FALSE(Leg().IsSimulated());
        EXPECT_EQ(SortingLayer(), "Vehicle");

        way.leave(*vehicle);
        player.Wait(2);
        // One "out" for each way: leaving must not be reported twice, even when the vehicle is
        // destroyed or the rider dies.
        EXPECT_EQ(story, "in out ");
        EXPECT_TRUE(Leg().IsSimulated());
        EXPECT_EQ(SortingLayer(), "Character");
        EXPECT_EQ(character->GetObject().Get<PuppetMaster2D>().IsActive(), way.stands);
        EXPECT_EQ(BoneOf(*character).Position().y > 1.1f, way.stands);
        for (const HingeJoint* joint : character->GetObject().FindAllInChildren<HingeJoint>())
            EXPECT_LT(joint->Separation(), 0.05f);
        if (vehicle) vehicle->DestroyNow();
    }
}

TEST_F(CharacterTest, ASeatedCharacterDoesNotSlowItsVehiclesFall) {
    Object& buggy = Seat();
    // Both are lifted by the same 25 units, so the rider keeps its place in the seat. Under a
    // gravity of 9.81, a free fall of 1.5 seconds reaches about 14.7 and covers some 11 units, so
    // the buggy is still in the air when its speed is read.
    for (Object* flier : {&buggy, &character->GetObject()}) flier->SetPosition(flier->Position() + Vec2{0, 25});
    player.Wait(1.5f);
    EXPECT_LT(buggy.Get<Rigidbody>().Velocity().y, -11);
}

}  // namespace
}  // namespace tumbleyard::Sandbox
