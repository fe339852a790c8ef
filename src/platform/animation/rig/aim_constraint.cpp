/*
 * Turns a bone by the weighted angle between where its axis points and where the target lies.
 */
#include "platform/animation/rig/aim_constraint.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void AimConstraint::Describe(Fields& fields) {
    IkConstraint::Describe(fields);
    fields.Required("bone", _bone);
    fields.Optional("axis", _axis);
}

void AimConstraint::Adjust() {
    if (Weight() == 0 || !_bone) return;
    const Affine intoFrame = IntoFrameOf(*_bone);
    // Both directions are measured in the parent's frame, where the local rotation counts.
    const Vec2 pointing = intoFrame.Vector(_bone->WorldMatrix().Vector(DirectionOf(_axis)));
    const Vec2 wanted = intoFrame.Vector(Target().Position() - _bone->Position());
    // A target on the bone itself gives no direction.
    if (SquaredLength(wanted) > 0) _turn.Make(*_bone, DeltaAngle(AngleOf(pointing), AngleOf(wanted)) * Weight());
}

}  // namespace tumbleyard
