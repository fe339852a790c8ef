/*
 * Keeps a body's settings and applies them to its solver body through a BodyLink. The link may
 * have no solver body, for instance while the component is off, so the methods here test for one:
 * velocities then wait in the link's pending values, while forces, impulses and move goals are
 * dropped. Values given in code are checked for being finite before they are stored or passed on.
 */
#include "platform/physics/rigidbody.h"

#include "platform/base/log.h"
#include "platform/content/fields.h"
#include "platform/physics/solver/body_link.h"
#include "platform/physics/solver/collider_link.h"

namespace tumbleyard {
namespace {

// Keeps mass above zero, since AddImpulse divides by it. The message in Describe repeats the
// number and must change with it.
constexpr float kMinMass = 1e-4f;

}  // namespace

// The link exists from construction on, so the setters may use it without a null check even before
// Awake.
Rigidbody::Rigidbody() : _link(std::make_unique<BodyLink>(*this)) {}
// Defined here because BodyLink is incomplete in the header.
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
    fields.Optional("type", _type);
    fields.Optional("mass", _mass);
    fields.Check("mass", _mass >= kMinMass, "must be at least 0.0001");
    fields.Optional("gravityScale", _gravityScale);
    fields.Optional("drag", _drag);
    fields.Check("drag", _drag >= 0, "must not be negative");
    fields.Optional("angularDrag", _angularDrag);
    fields.Check("angularDrag", _angularDrag >= 0, "must not be negative");
    fields.Optional("centreOfMass", _centreOfMass);
    fields.Optional("inertia", _inertia);
    fields.Optional("fixedRotation", _fixedRotation);
    fields.Optional("continuous", _continuous);
    fields.Optional("simulated", _simulated);
}

void Rigidbody::Awake() {
    WatchObject(true);
    // The arrival of this body can change which body these colliders belong to, so they are told
    // to settle that again.
    for (const Collider* collider : GetObject().FindAllInChildren<Collider>())
        ColliderLink::Of(*collider).NoteRehomed();
}

void Rigidbody::OnEnable() {
    // A body that is not simulated stays out although enabled; SetSimulated lets it enter later.
    if (_simulated) _link->Enter();
}

void Rigidbody::OnDisable() {
    // Also runs after SetSimulated(false) has already left, so Leave has to cope with a second
    // call.
    _link->Leave();
}

void Rigidbody::OnDestroy() {
    // LeaveBody must take the collider off this list, or the loop would not end; going by back()
    // copes with the shrinking list. Leaving comes before NoteRehomed, so that the collider has
    // let go of this body when it is told to find another.
    while (!_link->colliders.empty()) {
        ColliderLink& collider = *_link->colliders.back();
        collider.LeaveBody();
        collider.NoteRehomed();
    }
}

void Rigidbody::OnMoved() {
    _link->NoteMoved();
}

void Rigidbody::OnReparented() {
    _link->NoteReparented();
}

bool Rigidbody::Accepts(Vec2 value, const char* what) const {
    if (!IsSane(value)) Log::Error(Whereabouts() + ": refused " + what + " that is not finite");
    return IsSane(value);
}

void Rigidbody::SetType(BodyType type) {
    // The new type is stored before ApplyType runs, and setting the same type again does nothing.
    if (std::exchange(_type, type) == type) return;
    _link->ApplyType();
    if (type == BodyType::Dynamic) return;
    // Reached on a change to kinematic or static, also from one to the other. The setters clear
    // the pending velocity when there is no solver body.
    SetVelocity({});
    SetAngularVelocity(0);
}

void Rigidbody::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (!simulated) {
        _link->Leave();
    } else if (IsActiveAndEnabled()) {
        _link->Enter();
    }
}

void Rigidbody::SetMass(float mass) {
    if (!Accepts({mass, 0}, "a mass")) return;
    // Zero or negative mass is raised to the minimum, while a mass that is not finite is refused
    // and the old one kept.
    _mass = std::max(mass, kMinMass);
    _link->RefreshMass();
}

void Rigidbody::SetGravityScale(float scale) {
    if (scale == _gravityScale || !Accepts({scale, 0}, "a gravity scale")) return;
    _gravityScale = scale;
    if (b2Body* body = _link->Solver()) {
        body->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes, so a sleeping one would go on
        // hanging or resting as before.
        body->SetAwake(true);
    }
}

Vec2 Rigidbody::Velocity() const {
    return _link->Solver() ? FromSolver(_link->Solver()->GetLinearVelocity()) : _link->pendingVelocity;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (!Accepts(velocity, "a velocity")) return;
    if (b2Body* body = _link->Solver()) return body->SetLinearVelocity(ToSolver(velocity));
    _link->pendingVelocity = velocity;
}

float Rigidbody::AngularVelocity() const {
    // The solver counts in radians, but pendingSpin is kept in degrees and needs no conversion.
    return _link->Solver() ? Degrees(_link->Solver()->GetAngularVelocity()) : _link->pendingSpin;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    // With fixed rotation the call is ignored without an error.
    if (_fixedRotation || !Accepts({degreesPerSecond, 0}, "an angular velocity")) return;
    if (b2Body* body = _link->Solver()) return body->SetAngularVelocity(Radians(degreesPerSecond));
    _link->pendingSpin = degreesPerSecond;
}

Vec2 Rigidbody::VelocityAt(Vec2 worldPoint) const {
    const b2Body* body = _link->Solver();
    // Spin adds to the velocity away from the centre of mass: at 90 degrees a second, a point 2
    // units to its right gains about 3.14 upwards. Without a solver body the pending spin is left
    // out and all points share one velocity.
    return body ? FromSolver(body->GetLinearVelocityFromWorldPoint(ToSolver(worldPoint))) : Velocity();
}

void Rigidbody::AddForce(Vec2 force) {
    // A zero force is skipped because applying it would still wake the body, and code that adds
    // zero every frame would never let it sleep.
    if (Accepts(force, "a force") && _link->Solver() && force != Vec2{})
        _link->Solver()->ApplyForceToCenter(ToSolver(force), true);
}

void Rigidbody::AddTorque(float torque) {
    if (Accepts({torque, 0}, "a torque") && _link->Solver() && torque != 0) _link->Solver()->ApplyTorque(torque, true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // Changes the velocity directly and adds no spin: an impulse of {6, 0} on mass 2 adds 3 units
    // a second. The type is tested here because SetVelocity would also move a kinematic body.
    if (Accepts(impulse, "an impulse") && _link->Solver() && _type == BodyType::Dynamic)
        SetVelocity(Velocity() + impulse / _mass);
}

void Rigidbody::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    // Off the centre of mass this adds spin as well. Box2D itself ignores the impulse on a body
    // that is not dynamic.
    if (Accepts(impulse, "an impulse") && Accepts(worldPoint, "a point") && _link->Solver())
        _link->Solver()->ApplyLinearImpulse(ToSolver(impulse), ToSolver(worldPoint), true);
}

void Rigidbody::MovePosition(Vec2 position) {
    // Nothing moves yet: the goal is left for the next step, and a second call before then
    // replaces the first.
    if (Accepts(position, "a position") && _link->Solver()) _link->positionGoal = position;
}

void Rigidbody::MoveRotation(float degrees) {
    if (Accepts({degrees, 0}, "a rotation") && _link->Solver()) _link->rotationGoal = degrees;
}

}  // namespace tumbleyard
