/*
 * Keeps a joint's settings and tells its JointLink when they change. A change that leaves the
 * resting pose valid only queues a rebuild; a new body or anchor also unlinks the joint and drops
 * the pose.
 */
#include "platform/physics/joint.h"

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/solver/joint_link.h"

namespace tumbleyard {

Joint::Joint() : _link(std::make_unique<JointLink>(*this)) {}
Joint::~Joint() = default;

void Joint::Describe(Fields& fields) {
    fields.Optional("connected", _connected);
    fields.Optional("toWorld", _toWorld);
    fields.Optional("anchor", _anchor);
    fields.Optional("connectedAnchor", _connectedAnchor);
    fields.Optional("collideConnected", _collideConnected);
    fields.Optional("breakForce", _breakForce);
    fields.Optional("breakTorque", _breakTorque);
    fields.Optional("taut", _taut);
}

void Joint::Awake() {
    // Now, before an animation can bend the authored pose.
    if (_connected) _link->TakeRestingPose();
}

void Joint::OnEnable() {
    _link->Enter();
}

void Joint::OnDisable() {
    _link->Leave();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    // While the joint is tied to the world, even the same body, null included, goes on, because
    // the call must end that tie.
    if (body == _connected && !_toWorld) return;
    _connected = body;
    _toWorld = false;
    ForgetRestingPose();
}

void Joint::SetAnchor(Vec2 anchor) {
    if (std::exchange(_anchor, anchor) != anchor) ForgetRestingPose();
}

void Joint::SetConnectedAnchor(std::optional<Vec2> anchor) {
    // None and a given anchor compare as different, so switching between automatic and fixed also
    // forgets the pose.
    if (std::exchange(_connectedAnchor, anchor) != anchor) ForgetRestingPose();
}

void Joint::SetCollideConnected(bool collide) {
    if (std::exchange(_collideConnected, collide) != collide) Rebuild();
}

float Joint::Separation() const {
    return _link->Separation();
}

void Joint::Rebuild() {
    _link->Queue();
}

void Joint::ForgetRestingPose() {
    _link->Unlink();
    _link->ForgetRestingPose();
    // Comes last, because Rebuild by itself keeps the resting pose.
    Rebuild();
}

b2Joint* Joint::SolverJoint() const {
    return _link->Solver();
}

}  // namespace tumbleyard
