/*
 * Drives a bone after its twin by blending its velocity and turning it by a limited angle. Init
 * must come first, as it records the gravity scale that OnGravityScale restores.
 */
#include "sandbox/simulation/puppet/muscle_2d.h"

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Sandbox {

void Muscle2D::Describe(Fields& fields) {
    fields.Required("type", CharacterBoneType);
    fields.Required("body", RigidBody2D);
    fields.Required("target", Target);
    fields.Optional("pinK", PinK);
    fields.Optional("alternativeValue", AlternativeValue);
    fields.Optional("alternativePinK", AlternativePinK);
    fields.Optional("velocityPink", VelocityPink);
}

void Muscle2D::Init(float timeFactore) {
    // A factor of 0.5, from a step half as long as the reference, doubles the stored scale.
    _gravityScale = RigidBody2D->GravityScale() / timeFactore;
    OnGravityScale();
    SetNormalPin();
}

void Muscle2D::Update(float pinWeightMaster, float rotationPin, Vec2 move, Vec2 offset) const {
    Rigidbody& body = *RigidBody2D;
    if (!body.IsSimulated()) return;
    const Object& bone = body.GetObject();
    const Object& twin = *Target;
    // At a weight of 0 the velocity is left to the physics, but the bone is still turned below.
    if (pinWeightMaster > 0) {
        const Vec2 goal = twin.Position() - bone.Position() + move + offset;
        body.SetVelocity(Lerp(body.Velocity(), goal, VelocityPink * pinWeightMaster));
    }
    const float most = _pinK * rotationPin;
    // With a limit of 5, a bone at 350 degrees whose twin is at 10 is 20 short and turns to 355.
    body.MoveRotation(bone.Rotation() + Clamp(DeltaAngle(bone.Rotation(), twin.Rotation()), -most, most));
}

void Muscle2D::ResetVelocity() const {
    RigidBody2D->SetVelocity(Normalized(RigidBody2D->Velocity()));
}

void Muscle2D::OnGravityScale() const {
    RigidBody2D->SetGravityScale(_gravityScale);
}

void Muscle2D::OffGravityScale() const {
    RigidBody2D->SetGravityScale(0);
}

}  // namespace tumbleyard::Sandbox
