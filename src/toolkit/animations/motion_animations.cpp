/*
 * Supplies the tweens that move, turn or hop a target, while the base class decides when they are
 * built and played. Each CreateTween first settles a destination: the point given to SetEndPoint,
 * the described end point or a random one from its box, or, for moving and turning, `to` along one
 * axis. A point that was set stays in force for later tweens.
 */
#include "toolkit/animations/motion_animations.h"

#include "platform/content/fields.h"
#include "toolkit/helpers/d_math.h"

namespace tumbleyard::Nox {
namespace {

Vec3 Along(Axis axis, float amount) {
    // The comparisons count as 0 or 1, so Axis::Y with 3 gives (0, 3, 0).
    return Vec3(axis == Axis::X, axis == Axis::Y, axis == Axis::Z) * amount;
}

}  // namespace

void EndPointAnimation::Describe(Fields& fields) {
    DAnimation::Describe(fields);
    fields.Optional("endPoint", _endPoint);
    fields.Optional("endPoint2", _endPoint2);
}

Vec3 EndPointAnimation::DrawEndPoint() const {
    return isRandomnessSupported ? DMath::RandomPointInsideBox(Rng(), _endPoint, _endPoint2) : _endPoint;
}

void MovementAnimation::Describe(Fields& fields) {
    EndPointAnimation::Describe(fields);
    fields.Optional("axis", _axis);
    fields.Optional("isHalf", _isHalf);
    fields.Optional("isEndPointModee", isEndPointModee);
}

DAnimation& MovementAnimation::SetEndPoint(Vec3 endPoint) {
    _calculatedDestination = endPoint;
    // Setting both flags makes the point win over the axis and keeps CreateTween from discarding
    // it.
    isEndPointModee = _isCustomDestination = true;
    return *this;
}

Tween MovementAnimation::CreateTween() {
    // Forgetting the last destination lets a random end point be drawn afresh for each tween.
    if (!_isCustomDestination) _calculatedDestination.reset();
    return MoveTarget(Destination());
}

void MovementAnimation::OnBeforeFirstPlayAndInit() {
    if (!_isHalf) return;
    SetTargetPosition(TargetPosition() - Destination());
    _calculatedDestination = Destination() * 2.f;
    _calculatedDuration = CalculatedDuration() * 2;
}

Vec3 MovementAnimation::Destination() {
    if (!_calculatedDestination)
        _calculatedDestination = isEndPointModee ? DrawEndPoint() : Along(_axis, CalculatedTo());
    return *_calculatedDestination;
}

void RotateAnimation::Describe(Fields& fields) {
    EndPointAnimation::Describe(fields);
    fields.Optional("axis", _axis);
    fields.Optional("isEndPointMode", isEndPointMode);
}

DAnimation& RotateAnimation::SetEndPoint(Vec3 endPoint) {
    _calculatedDestination = endPoint;
    isEndPointMode = _isCustomDestination = true;
    return *this;
}

Tween RotateAnimation::CreateTween() {
    if (!_isCustomDestination)
        _calculatedDestination =
            isEndPointMode || isRandomnessSupported ? DrawEndPoint() : Along(_axis, CalculatedTo());

    // Objects compose in the plane, so only the turn about z differs between the world and the parent.
    Object* target = &Target();
    const auto get = [target, isLocal = _isLocal] {
        return Vec3(Vec2(target->LocalAngles()), isLocal ? target->LocalRotation() : target->Rotation());
    };
    const auto set = [target, isLocal = _isLocal](Vec3 angles) {
        target->SetLocalAngles(angles);
        // Must follow SetLocalAngles, which has just written z as a local angle; this puts the
        // world angle in its place.
        if (!isLocal) target->SetRotation(angles.z);
    };
    return TweenProperty(target, get, set, _calculatedDestination, CalculatedDuration());
}

void JumpAnimation::Describe(Fields& fields) {
    EndPointAnimation::Describe(fields);
    fields.Optional("power", power);
    fields.Optional("powerRange", _power);
    fields.Optional("steps", steps);
    fields.Optional("stepsRange", _steps);
}

DAnimation& JumpAnimation::SetEndPoint(Vec3 endPoint) {
    _endPoint = endPoint;
    _isCustomEndPoint = true;
    // Rebuilds at once, so a plain Play afterwards already heads for the new point.
    return ReInit(false);
}

Tween JumpAnimation::CreateTween() {
    const Vec3 end = _isCustomEndPoint ? _endPoint : DrawEndPoint();
    // Height and hop count are drawn again for each tween, even when the end point was set by a
    // caller.
    const float height = Draw(Power());
    const int count = DrawWhole(Steps());
    return MoveTarget(end).SetJump(height, count);
}

}  // namespace tumbleyard::Nox
