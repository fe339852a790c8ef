#pragma once

#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class Fields;
class Object;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Pulls one physics bone towards its twin in the animated rig.
//
// Fields: type, body, target, pinK, alternativePinK (left out, a weapon makes no difference), velocityPink.
class Muscle2D {
public:
    void Describe(Fields& fields);

    void Init(float timeFactore);
    // `move` is a velocity; the gap to the twin, shifted by `offset`, is added to it as it is.
    void Update(float pinWeightMaster, float rotationPin, Vec2 move, Vec2 offset) const;
    // Keeps the direction, at a speed of 1.
    void ResetVelocity() const;
    void SetNormalPin() { _pinK = PinK; }
    void SetAlternativePin() { _pinK = AlternativeValue ? AlternativePinK : PinK; }
    void OnGravityScale() const;
    void OffGravityScale() const;

    // The most degrees that the bone turns in one step: as a rule, and while a weapon is held.
    float PinK = 1;
    bool AlternativeValue = false;
    float AlternativePinK = 1;
    // The share of the difference in velocity that is made up in one step.
    float VelocityPink = 1;
    Sandbox::CharacterBoneType CharacterBoneType = Sandbox::CharacterBoneType::Head;
    Ref<Object> Target;
    Ref<Rigidbody> RigidBody2D;

private:
    float _pinK = 1;
    float _gravityScale = 1;
};

}  // namespace tumbleyard::Sandbox
