/*
 * Lets a blade sink into character bones and hold them on slider joints until it leaves.
 * FixedUpdate records the thrust speed, and a trigger entry uses it to decide whether the first
 * bone is pierced. That bone takes the joint already on the object, and further bodies get joints
 * added for them. Trigger exits undo this, and PullOut works by causing those exits.
 */
#include "sandbox/simulation/melee/blade.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/character/character_bone.h"
#include "sandbox/simulation/melee/melee_weapons.h"

namespace tumbleyard::Sandbox {

namespace {

// The force with which a body resists the blade's sliding in and out.
constexpr float kGrip = 100;

// Used for the main joint and the added ones alike, so that every pierced body slides the same
// way. A motor with a target speed of 0 acts as friction: it resists sliding with at most kGrip.
void Configure(SliderJoint& joint) {
    joint.SetCollideConnected(true);
    joint.SetConnectedAnchor(std::nullopt);
    joint.SetAngle(0);
    joint.SetMotorSpeed(0);
    joint.SetMaxMotorForce(kGrip);
}

bool IsBone(const Collider& collider) {
    return collider.GetObject().Find<CharacterBone>() != nullptr;
}

}  // namespace

void Blade::Describe(Fields& fields) {
    fields.Required("boxCollider", _boxCollider);
    fields.Required("trigger", _trigger);
    fields.Optional("minPierceSpeed", _minPierceSpeed);
}

void Blade::Awake() {
    _meleeWeapon = GetObject().FindInParents<Sharp>();
    _sliderJoint = GetObject().Get<SliderJoint>();
    // Off until something is pierced; OnTriggerEnter names the connected body before it switches
    // the joint on.
    _sliderJoint->SetEnabled(false);
    Configure(*_sliderJoint);
}

// The part of the velocity at the blade's own position that runs along its point. A sideways slash
// gives about 0, and drawing back gives a negative value.
float Blade::ThrustSpeed() const {
    return Dot(_meleeWeapon->GetRigidbody().VelocityAt(GetObject().Position()), GetObject().Right());
}

// With a minimum of 4, a blade that flew at 6 before the step and was slowed to 1 by the blow
// still pierces.
bool Blade::IsThrust() const {
    // The solid part may have been stopped by the same blow.
    return !_minPierceSpeed || std::max(_speedBeforeStep, ThrustSpeed()) >= *_minPierceSpeed;
}

void Blade::OnTriggerEnter(Collider& other) {
    if (!IsBone(other)) return;
    _meleeWeapon->Init();
    // Speed matters for the first bone alone; once the blade is stuck, whatever else it reaches is
    // taken at any speed.
    if (!_mainBone && !IsThrust()) return;
    // Without this the solid part would go on colliding with the bone and push the blade back out.
    _boxCollider->IgnoreCollision(other);
    Rigidbody* body = other.Body();
    _meleeWeapon->BladeOnStuck(other);
    if (!_mainBone) {
        _mainBone = other.GetObject();
        _sliderJoint->SetConnectedBody(body);
        _sliderJoint->SetEnabled(true);
        OnPierce.Raise(other);
    } else if (FindExtraJoint(body) == _joint2Ds.end()) {
        // A body that already has an extra joint gets no second one when another of its colliders
        // enters.
        auto& extra = GetObject().Add<SliderJoint>(Configure);
        extra.SetConnectedBody(body);
        _joint2Ds.emplace_back(extra);
    }
}

void Blade::OnTriggerExit(Collider& other) {
    if (!IsBone(other)) return;
    // The holder's own body stays ignored.
    if (!_trigger->Ignores(other)) _boxCollider->IgnoreCollision(other, false);
    // The main bone is matched by object, the further ones by the body their joint is connected
    // to.
    if (&other.GetObject() == _mainBone) {
        _meleeWeapon->BladeOnPokeOut(other);
        _mainBone = nullptr;
        _sliderJoint->SetConnectedBody(nullptr);
        _sliderJoint->SetEnabled(false);
    } else if (const auto extra = FindExtraJoint(other.GetObject().Find<Rigidbody>()); extra != _joint2Ds.end()) {
        (*extra)->RemoveNow();
        _joint2Ds.erase(extra);
    }
}

void Blade::PullOut() {
    // Switching the trigger off ends its overlaps.
    _trigger->SetEnabled(false);
    // Back on, so that the blade can pierce again; the joints are released in OnTriggerExit.
    _trigger->SetEnabled(true);
}

std::vector<Ref<SliderJoint>>::iterator Blade::FindExtraJoint(const Rigidbody* body) {
    return std::find_if(_joint2Ds.begin(), _joint2Ds.end(),
                        [body](const SliderJoint* joint) { return joint->ConnectedBody() == body; });
}

}  // namespace tumbleyard::Sandbox
