/*
 * Builds, replaces and drops the Box2D joint behind a Joint. Changes only queue the link; the
 * simulation's Sync later calls Rebuild, which registers with the bodies, settles the resting pose
 * and creates the joint from it. The resting pose outlives rebuilds, so a joint made anew keeps
 * its original angle and distance until the pose is forgotten or no longer fits.
 */
#include "platform/physics/solver/joint_link.h"

#include "platform/base/log.h"
#include "platform/physics/solver/body_link.h"
#include "platform/physics/solver/simulation.h"

namespace tumbleyard {

void JointLink::Enter() {
    _simulation = &Simulation::Of(_owner);
    _entered = true;
    Queue();
}

// Clearing the entered flag first keeps the link from being queued again. A link left in the
// simulation's list would be rebuilt after it had gone.
void JointLink::Leave() {
    _entered = false;
    if (std::exchange(_queued, false)) _simulation->Unqueue(*this);
    Unlink();
}

// The flag keeps the link in the list at most once, however many changes come before the next
// Sync.
void JointLink::Queue() {
    if (_entered && !std::exchange(_queued, true)) _simulation->Queue(*this);
}

void JointLink::Release() {
    if (_solver) _simulation->Solver().DestroyJoint(std::exchange(_solver, nullptr));
}

void JointLink::Unlink() {
    Release();
    if (_own) std::erase(std::exchange(_own, nullptr)->joints, this);
    if (_connected) std::erase(std::exchange(_connected, nullptr)->joints, this);
}

void JointLink::Link() {
    if (!_owner._connected && !_owner._toWorld) return;
    const Rigidbody* own = _owner.GetObject().FindInParents<Rigidbody>();
    // With no connected body set, this can only fail for want of an own body, as the comparison is
    // then with null.
    if (!own || own == _owner._connected) return Log::Error(_owner.Whereabouts() + ": a joint needs two bodies");
    _own = &BodyLink::Of(*own);
    _own->joints.push_back(this);
    if (!_owner._connected) return;
    _connected = &BodyLink::Of(*_owner._connected);
    _connected->joints.push_back(this);
}

void JointLink::Rebuild() {
    _queued = false;
    Unlink();
    Link();
    b2Body* own = _own ? _own->Solver() : nullptr;
    b2Body* connected = _connected ? _connected->Solver() : &_simulation->Ground();
    // The link stays registered with its bodies even when one has no Box2D body yet.
    if (!own || !connected) return;
    // This must come before the anchors are read, since WorldConnectedAnchor takes its default
    // from the resting pose.
    TakeRestingPose();
    if (!_rest) return;
    if (!IsSane(WorldAnchor()) || !IsSane(WorldConnectedAnchor()))
        return Log::Error(_owner.Whereabouts() + ": refused an anchor that is not finite");

    _referenceAngle = ReferenceAngle(*own, *connected);
    _solver = _owner.Create({*own, *connected, own->GetLocalPoint(ToSolver(WorldAnchor())),
                             connected->GetLocalPoint(ToSolver(WorldConnectedAnchor())), _referenceAngle,
                             _rest->distance, _owner._collideConnected});
    _solver->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D does not wake bodies when a joint is created.
    own->SetAwake(true);
    connected->SetAwake(true);
}

// Box2D counts whole turns, and would violently unwind any that the bodies have gained on each other.
float JointLink::ReferenceAngle(const b2Body& own, const b2Body& connected) const {
    const float rest = _rest->degrees * Handedness();
    const float held = rest + _owner.HeldAngle().value_or(0) * Handedness();
    // Turns are counted from the held angle. With rest 0, held 170 and bodies 340 apart, 170 / 360
    // rounds to 0, so the joint sees 340 and has 170 to go; counting from rest would give one
    // turn, -20 and 190 to go.
    return Radians(rest + 360 * std::round((Degrees(own.GetAngle() - connected.GetAngle()) - held) / 360));
}

void JointLink::NoteTeleport() {
    if (!_solver) return;
    // A joint to the world rests wherever its body was put, so the old pose no longer applies.
    if (!_connected) ForgetRestingPose();
    // Exact comparison works because both angles come from the same formula and differ only when
    // the number of whole turns does.
    if (!_rest || (_owner.HeldAngle() && ReferenceAngle(*_solver->GetBodyB(), *_solver->GetBodyA()) != _referenceAngle))
        Queue();
}

Object* JointLink::ConnectedObject() const {
    return _owner._connected ? &_owner._connected->GetObject() : nullptr;
}

Vec2 JointLink::WorldAnchor() const {
    return _owner.GetObject().ToWorld(_owner._anchor);
}

Vec2 JointLink::WorldConnectedAnchor() const {
    // The default is read even when a connected anchor is set, so a resting pose must exist before
    // this is called.
    const Vec2 anchor = _owner._connectedAnchor.value_or(_rest->automaticAnchor);
    return ConnectedObject() ? ConnectedObject()->ToWorld(anchor) : anchor;
}

void JointLink::TakeRestingPose() {
    const Object* connected = ConnectedObject();
    const bool opposed = _owner.GetObject().IsMirrored() != (connected && connected->IsMirrored());
    // Mirroring both objects keeps the pose; mirroring just one makes it be taken again.
    if (_rest && _rest->opposed == opposed) return;
    _rest.reset();
    const Rigidbody* own = _owner.GetObject().FindInParents<Rigidbody>();
    // A zero determinant has no inverse, so the anchor could not be brought into the connected
    // object's space.
    if (!own || (connected && connected->WorldMatrix().Determinant() == 0)) return;

    const Vec2 anchor = connected ? connected->ToLocal(WorldAnchor()) : WorldAnchor();
    const float degrees = own->GetObject().Rotation() - (connected ? connected->Rotation() : 0);
    if (!IsSane(anchor) || !IsSane({degrees, 0})) return;
    _rest = RestingPose{_owner.AutomaticAnchor(anchor), degrees * Handedness(), 0, opposed};
    // Separation needs the automatic anchor, so the pose is stored first with distance 0 and
    // completed here.
    _rest->distance = Separation();
}

float JointLink::Separation() const {
    return _rest ? Distance(WorldAnchor(), WorldConnectedAnchor()) : 0;
}

bool JointLink::IsOverloaded(float step) const {
    // Dividing by the step turns an impulse into a force: 0.4 over a step of 0.02 is 20. A limit
    // that is not set never breaks the joint.
    return (_owner._breakForce && _solver->GetReactionForce(1 / step).Length() > *_owner._breakForce) ||
           (_owner._breakTorque && std::abs(_solver->GetReactionTorque(1 / step)) > *_owner._breakTorque);
}

void JointLink::Break() {
    _owner.SetEnabled(false);
    // A listener may remove the joint itself, so the reference is checked again before removal.
    const Ref<Joint> joint = _owner;
    for (JointBreakListener* listener : _owner.GetObject().FindAll<JointBreakListener>())
        Guarded(&_owner, [&] { listener->OnJointBreak(_owner); });
    if (joint) joint->RemoveNow();
}

}  // namespace tumbleyard
