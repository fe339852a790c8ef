/*
 * Checks how an animated toy is dragged by its head, dropped, and brought back upright, and that
 * death ends this. Its state machine tells standing from lying, and both tests drive the head bone
 * directly.
 */
#include "sandbox/simulation/character/animated_character.h"

#include "platform/physics/rigidbody.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

class AnimatedCharacterTest : public SandboxTest {
protected:
    AnimatedCharacterTest() { player.Wait(0.5f); }

    bool Stays() const { return dynamic_cast<CharacterStayState*>(toy.Machine().GetState()); }

    // Declared before head, which is initialized from it; the constructor's wait runs after both
    // and lets the toy settle.
    AnimatedCharacter& toy = Spawn("sandbox/units/wobbles/wobbles").Get<AnimatedCharacter>();
    CharacterBone& head = *toy.FindBone(CharacterBoneType::Head);
};

TEST_F(AnimatedCharacterTest, IsDraggedAndAfterTheDropLiesAWhileAndRightsItself) {
    EXPECT_TRUE(Stays() && head.IsActive());
    player.Press(head);
    ASSERT_TRUE(head.TryBeginDrag({}));
    EXPECT_FALSE(head.IsActive());
    player.Move(Playtest::Target::WorldPoint{{3, 7}}, 0.5f);
    player.Wait(2);
    EXPECT_LT(Distance(head.GetObject().Position(), {3, 7}), 1.2f);

    head.Drop();
    player.Release();
    // The push keeps the toy moving after the drop, so at 1.5 seconds it must still be lying.
    head.RigidBody2D().AddImpulse({10, 0});
    player.Wait(1.5f);
    EXPECT_FALSE(Stays()) << "the time in the air does not count";
    EXPECT_TRUE(player.WaitUntil([&] { return Stays(); }, 3));
    player.Wait(10);
    EXPECT_NEAR(DeltaAngle(0, BoneOf(toy, CharacterBoneType::BodyDown).Rotation()), 0, 15);
}

// Dropping a dead toy must not start its recovery, and the head must refuse another drag.
TEST_F(AnimatedCharacterTest, StaysDeadEvenWhenItDiedInTheHand) {
    ASSERT_TRUE(head.TryBeginDrag({}));
    toy.OnDead();
    head.Drop();
    player.Wait(3);
    EXPECT_FALSE(Stays());
    EXPECT_FALSE(head.TryBeginDrag({}));
}

}  // namespace
}  // namespace tumbleyard::Sandbox
