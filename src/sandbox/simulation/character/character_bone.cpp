/*
 * Keeps one body part within the turning limits of its joints and passes what happens to it on to
 * its character. Limits reach the hinge through SetLimit, which stops working once the joint
 * breaks. A rigid joint can take the hinge's place for a while, and SetDefaultLimit undoes both
 * changes.
 */
#include "sandbox/simulation/character/character_bone.h"

#include "platform/content/fields.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/character/joint_limits.h"

namespace tumbleyard::Sandbox {

void CharacterBone::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
    fields.Optional("hingeJoint", _hingeJoint);
    fields.Optional("fixedJoint", _fixedJoint);
}

void CharacterBone::Awake() {
    _rigidBody2D = GetObject().Get<Rigidbody>();
    if (!_hingeJoint) _hingeJoint = GetObject().Find<HingeJoint>();
}

void CharacterBone::SetLimit(Vec2 limit, bool useLimit) {
    if (!_isBroken && _hingeJoint) _hingeJoint->SetLimits(limit, useLimit);
}

void CharacterBone::SetCustomLimit(const JointLimit& jointLimit) {
    // Only switches the rigid joint on; a limit without the flag leaves it as it is, and
    // SetDefaultLimit releases it.
    if (jointLimit.FixedJoint) UseFixedJoint(true);
    SetLimit(jointLimit.Value, jointLimit.UseLimit);
}

void CharacterBone::InitDefaultLimits(const JointLimit& jointLimit) {
    SetCustomLimit(jointLimit);
    if (!_hingeJoint) return;
    // Read back from the hinge after the change, so the defaults are what the joint really holds.
    _defaultLimit = _hingeJoint->Limits();
    _defaultUseLimits = _hingeJoint->UsesLimits();
}

void CharacterBone::SetDefaultLimit() {
    SetLimit(_defaultLimit, _defaultUseLimits);
    UseFixedJoint(false);
}

void CharacterBone::UseFixedJoint(bool fixed) {
    if (!_fixedJoint) return;
    // The two joints take turns: fixing the bone disables the hinge, releasing it enables the
    // hinge again.
    if (_hingeJoint) _hingeJoint->SetEnabled(!fixed);
    // A limb that has been torn off is not fixed back on.
    _fixedJoint->SetEnabled(fixed && _hingeJoint);
}

bool CharacterBone::TryBeginDrag(Vec2) {
    return _character && _character->OnTryBeginDrag(*_rigidBody2D);
}

void CharacterBone::OnJointBreak(Joint&) {
    // Set before the event, so that listeners which reset the limits in response no longer touch
    // the broken joint.
    _isBroken = true;
    OnBroke.Raise();
}

}  // namespace tumbleyard::Sandbox
