/*
 * Copies position, rotation or both between its object and a bone, in the direction that the mode
 * gives.
 */
#include "platform/animation/rig/skeleton_bone.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void SkeletonBone::Describe(Fields& fields) {
    fields.Required("bone", _bone);
    fields.Optional("mode", _mode);
    fields.Optional("position", _position);
    fields.Optional("rotation", _rotation);
}

void SkeletonBone::SetMode(Mode mode) {
    _mode = mode;
    // A step that is not enrolled gets its new rank when it is next enabled.
    if (!IsActiveAndEnabled()) return;
    // The mode decides its place among the steps.
    RigStep::OnDisable();
    // Only the base's part is run, to enrol again under the new rank.
    RigStep::OnEnable();
}

void SkeletonBone::Adjust() {
    if (!_bone) return;
    const Object& leader = _mode == Mode::Follow ? *_bone : GetObject();
    Object& follower = _mode == Mode::Follow ? GetObject() : *_bone;
    if (_position) follower.SetPosition(leader.Position());
    if (_rotation) follower.SetRotation(leader.Rotation());
}

}  // namespace tumbleyard
