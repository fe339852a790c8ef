/*
 * Holds the fields that constraints share, and the turn of a bone that can be taken back before
 * the next one is made.
 */
#include "platform/animation/rig/ik_constraint.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void IkConstraint::Describe(Fields& fields) {
    fields.Optional("name", _name);
    fields.Optional("target", _target);
    fields.Optional("weight", _weight);
    fields.Check("weight", _weight >= 0 && _weight <= 1, "must be from 0 to 1");
}

Affine IkConstraint::IntoFrameOf(const Object& bone) {
    return bone.Parent() ? bone.Parent()->WorldMatrix().Inverse() : Affine{};
}

void IkConstraint::Turn::Make(Object& bone, float degrees) {
    _before = bone.LocalRotation();
    bone.SetLocalRotation(_before + degrees);
    // Read back, so that Undo compares with what the bone really holds.
    _after = bone.LocalRotation();
}

void IkConstraint::Turn::Undo(Object* bone) {
    // An empty _after equals no rotation.
    if (bone && bone->LocalRotation() == _after) bone->SetLocalRotation(_before);
    _after.reset();
}

}  // namespace tumbleyard
