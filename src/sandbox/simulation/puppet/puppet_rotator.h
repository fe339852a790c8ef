#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class LimbSolver;
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseCharacter;
class JointLimits;

// Mirrors a puppet to face left or right, and gives its joints the limits of that side.
//
// Fields: the private members down to defaultSide. Solvers and sprites inside the two rigs are mirrored with them, so
// flipHandle and spriteRenderers list only those that must turn the other way.
class PuppetRotator : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    LookSide GetLookSide() const { return _lookSide; }
    void Rotate(LookSide lookSide);
    // Turns by the sign; 0 changes nothing.
    void CheckDirection(float direction);
    // Brings the physics rig's root to the main body without moving any bone.
    void ResetPhysicPosition();
    static void FlipScale(Object& object);
    // The limits of a limp body, and those of one with its muscles on.
    void SetLimits();
    void RemoveLimits();

    Event<> OnRotate;

private:
    Ref<BaseCharacter> _character;
    Ref<Object> _animationComponent;
    Ref<Object> _physicsComponent;
    Ref<Object> _mainBody;
    std::vector<Ref<LimbSolver>> _flipHandle;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    Ref<JointLimits> _rightLimits;
    Ref<JointLimits> _leftLimits;
    Ref<JointLimits> _zeroLimits;
    LookSide _defaultSide = LookSide::Right;

    // Puppets are drawn facing right.
    LookSide _lookSide = LookSide::Right;
};

}  // namespace tumbleyard::Sandbox
