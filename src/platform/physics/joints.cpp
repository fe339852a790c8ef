/*
 * Turns authored joint settings into Box2D joints and keeps live ones up to date. A Create method
 * begins a definition from the frame, fills in its limits, axis or spring constants, and finishes
 * it into a solver joint. Motors are left out of the definitions: the motorised joints call Drive
 * on the finished joint, and the motor setters call the same Drive on a live one, so both paths
 * agree. Limits and the slider's angle belong to the definition, so changing them goes through
 * Rebuild instead.
 */
#include "platform/physics/joints.h"

#include "platform/base/log.h"
#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/solver/joint_link.h"

namespace tumbleyard {
namespace {

// Scalars come in as {value, 0}. On false the setters change nothing, so the old setting and the
// live joint stay as they were.
bool Accepts(const Joint& joint, Vec2 value) {
    if (!IsSane(value)) Log::Error(joint.Whereabouts() + ": refused a joint setting that is not finite");
    return IsSane(value);
}

// Frequency is in cycles a second and damping is a ratio; the Create methods turn them into the
// solver's stiffness and damping, which depend on mass.
void DescribeSpring(Fields& fields, float& frequency, float& damping) {
    fields.Optional("frequency", frequency);
    fields.Check("frequency", frequency >= 0, "must not be negative");
    fields.Optional("damping", damping);
    fields.Check("damping", damping >= 0, "must not be negative");
}

// A direction in an object's frame, as the connected body sees it.
b2Vec2 AxisFor(const JointFrame& frame, const Object* object, float degrees) {
    // Going through the world matrix lets the object's rotation and mirroring turn the axis. A
    // zero vector stands for "no object" or a direction that scaling has collapsed, and the next
    // line then takes the angle as a world direction.
    const Vec2 axis = object ? Normalized(object->WorldMatrix().Vector(DirectionOf(degrees))) : Vec2{};
    return frame.connected.GetLocalVector(ToSolver(axis == Vec2{} ? DirectionOf(degrees) : axis));
}

template <class Definition>
void LimitTravel(Definition& definition, const LimitedJoint& joint) {
    // With useLimits set but no limits given, both bounds are 0 and the joint cannot travel at
    // all.
    definition.enableLimit = joint.UsesLimits();
    definition.lowerTranslation = joint.Limits().x;
    definition.upperTranslation = joint.Limits().y;
}

template <class SolverJoint>
void DriveRound(b2Joint& target, float degreesPerSecond, float torque) {
    // The cast is unchecked: SolverJoint must be the type that the caller's own Create made.
    auto& joint = static_cast<SolverJoint&>(target);
    joint.EnableMotor(torque > 0);
    joint.SetMaxMotorTorque(torque);
    joint.SetMotorSpeed(Radians(degreesPerSecond));
}

}  // namespace

void MotorJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields.Optional("motorSpeed", _motorSpeed);
    fields.Optional("motorForce", _motorForce);
    fields.Check("motorForce", _motorForce >= 0, "must not be negative");
}

void MotorJoint::SetMotorSpeed(float speed) {
    if (!Accepts(*this, {speed, 0})) return;
    _motorSpeed = speed;
    // Without a live joint the stored speed is enough, because Create calls Drive.
    if (SolverJoint()) Drive(*SolverJoint());
}

void MotorJoint::SetMaxMotorForce(float force) {
    if (!Accepts(*this, {force, 0})) return;
    // A negative force from code becomes 0, which switches the motor off; in authored fields it
    // fails the check instead.
    _motorForce = std::max(force, 0.f);
    if (SolverJoint()) Drive(*SolverJoint());
}

void LimitedJoint::Describe(Fields& fields) {
    MotorJoint::Describe(fields);
    fields.Optional("limits", _limits);
    // Limits left out read as {0, 0} and pass. A reversed pair fails even if useLimits is false.
    fields.Check("limits", Limits().x <= Limits().y, "must give the lower limit first");
    fields.Optional("useLimits", _useLimits);
}

void LimitedJoint::SetLimits(Vec2 limits, bool use) {
    if (!Accepts(*this, limits)) return;
    if (limits.x > limits.y) std::swap(limits.x, limits.y);
    // Compares with the stored values, so it must come after the swap and before the assignments.
    // New limits that are not in use are just stored, without a rebuild.
    if (use != UsesLimits() || (use && limits != Limits())) Rebuild();
    _limits = limits;
    _useLimits = use;
}

b2Joint* HingeJoint::Create(const JointFrame& frame) const {
    auto definition = frame.Begin<b2RevoluteJointDef>();
    // Mirroring reverses the sense of turning, so the limits are negated and trade places to keep
    // the lower one first: {-10, 90} becomes {-90, 10}.
    const Vec2 limits = GetObject().IsMirrored() ? Vec2{-Limits().y, -Limits().x} : Limits();
    definition.referenceAngle = frame.referenceAngle;
    definition.enableLimit = UsesLimits();
    definition.lowerAngle = Radians(limits.x);
    definition.upperAngle = Radians(limits.y);
    b2Joint* joint = frame.Finish(definition);
    Drive(*joint);
    return joint;
}

void HingeJoint::Drive(b2Joint& joint) const {
    // The speed changes sign with mirroring, as the limits do in Create; the torque is a magnitude
    // and does not.
    DriveRound<b2RevoluteJoint>(joint, GetObject().IsMirrored() ? -MotorSpeed() : MotorSpeed(), MaxMotorForce());
}

std::optional<float> HingeJoint::HeldAngle() const {
    // The middle of the limits as authored, not mirrored: {-10, 90} gives 40. A hinge without
    // limits holds no angle.
    return UsesLimits() ? std::optional((Limits().x + Limits().y) / 2) : std::nullopt;
}

void SliderJoint::Describe(Fields& fields) {
    LimitedJoint::Describe(fields);
    fields.Optional("angle", _angle);
}

void SliderJoint::SetAngle(float degrees) {
    // Accepts runs first, so a bad angle is never stored. The exchange stores the new angle and
    // yields the old one, so setting the same angle again rebuilds nothing.
    if (Accepts(*this, {degrees, 0}) && std::exchange(_angle, degrees) != degrees) Rebuild();
}

b2Joint* SliderJoint::Create(const JointFrame& frame) const {
    auto definition = frame.Begin<b2PrismaticJointDef>();
    definition.referenceAngle = frame.referenceAngle;
    definition.localAxisA = AxisFor(frame, &GetObject(), _angle);
    LimitTravel(definition, *this);
    b2Joint* joint = frame.Finish(definition);
    Drive(*joint);
    return joint;
}

// Speed is in units a second here, so it is not converted to radians. It needs no sign change for
// mirroring, since the axis has already passed through the object's matrix.
void SliderJoint::Drive(b2Joint& joint) const {
    auto& slider = static_cast<b2PrismaticJoint&>(joint);
    slider.EnableMotor(MaxMotorForce() > 0);
    slider.SetMaxMotorForce(MaxMotorForce());
    slider.SetMotorSpeed(MotorSpeed());
}

void WheelJoint::Describe(Fields& fields) {
    LimitedJoint::Describe(fields);
    fields.Optional("angle", _angle);
    DescribeSpring(fields, _frequency, _damping);
}

b2Joint* WheelJoint::Create(const JointFrame& frame) const {
    auto definition = frame.Begin<b2WheelJointDef>();
    const Rigidbody* chassis = ConnectedBody();
    // The spring is tuned for half the chassis' mass, as if two wheels shared it. With no
    // connected body the wheel's own mass stands in.
    const float load = chassis ? chassis->Mass() / 2 : frame.own.GetMass(), rate = 2 * kPi * _frequency;
    definition.localAxisA = AxisFor(frame, chassis ? &chassis->GetObject() : nullptr, _angle);
    // Stiffness is m*w*w and damping 2*m*ratio*w. A chassis of mass 1 with the default spring has
    // load 0.5 and rate 15.7, giving a stiffness of about 123 and damping of about 11. Frequency 0
    // makes both 0.
    definition.stiffness = load * rate * rate;
    definition.damping = 2 * load * _damping * rate;
    LimitTravel(definition, *this);
    b2Joint* joint = frame.Finish(definition);
    Drive(*joint);
    return joint;
}

void WheelJoint::Drive(b2Joint& joint) const {
    DriveRound<b2WheelJoint>(joint, MotorSpeed(), MaxMotorForce());
}

void FixedJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    DescribeSpring(fields, _frequency, _damping);
}

void FixedJoint::OnEnable() {
    // Must come before the base class enables the joint, or it could be held to the pose of an
    // earlier time.
    ForgetRestingPose();
    Joint::OnEnable();
}

b2Joint* FixedJoint::Create(const JointFrame& frame) const {
    auto definition = frame.Begin<b2WeldJointDef>();
    definition.referenceAngle = frame.referenceAngle;
    // Frequency 0 yields stiffness 0, which a weld joint treats as rigid. Above 0 just the
    // rotation becomes springy; the anchors stay welded.
    b2AngularStiffness(definition.stiffness, definition.damping, _frequency, _damping, &frame.connected, &frame.own);
    return frame.Finish(definition);
}

void SpringJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields.Optional("distance", _distance);
    DescribeSpring(fields, _frequency, _damping);
}

b2Joint* SpringJoint::Create(const JointFrame& frame) const {
    auto definition = frame.Begin<b2DistanceJointDef>();
    definition.length = _distance.value_or(frame.distance);
    // At frequency 0 the stiffness is 0 and nothing would pull towards the length, so equal bounds
    // make the joint a rod.
    if (_frequency == 0) definition.minLength = definition.maxLength = definition.length;
    b2LinearStiffness(definition.stiffness, definition.damping, _frequency, _damping, &frame.connected, &frame.own);
    return frame.Finish(definition);
}

}  // namespace tumbleyard
