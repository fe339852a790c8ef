/*
 * Solves a limb of two bones as a triangle whose sides are the bones and the line to the handle.
 * Adjust measures everything in the frame of the upper bone's parent before it turns either bone,
 * and Undo takes both turns back.
 */
#include "platform/animation/rig/limb_solver.h"

#include "platform/content/fields.h"

namespace tumbleyard {
namespace {

constexpr float kShortest = 1e-4f;

// The angle between two sides of a triangle; 0 or 180 when the sides cannot make one.
float CornerAngle(float side, float otherSide, float opposite) {
    // Sides of 3 and 4 opposite a 5 give a cosine of 0, so 90 degrees.
    const float cosine = (side * side + otherSide * otherSide - opposite * opposite) / (2 * side * otherSide);
    // Out of reach the cosine leaves -1 to 1, and clamping it stretches the limb straight towards
    // the handle.
    return Degrees(std::acos(Clamp(cosine, -1, 1)));
}

}  // namespace

void LimbSolver::Describe(Fields& fields) {
    IkConstraint::Describe(fields);
    fields.Required("upper", _upper);
    fields.Required("lower", _lower);
    fields.Required("tip", _tip);
    fields.Optional("flip", _flip);
    fields.CheckLoaded(
        "lower", [this] { return _lower != _upper && _lower->IsWithin(*_upper); }, "must be below upper");
    fields.CheckLoaded(
        "tip", [this] { return _tip != _lower && _tip->IsWithin(*_lower); }, "must be below lower");
}

void LimbSolver::MoveHandleToTip() {
    if (_tip) Target().SetPosition(_tip->Position());
}

void LimbSolver::Undo() {
    _upperTurn.Undo(_upper);
    _lowerTurn.Undo(_lower);
}

void LimbSolver::Adjust() {
    if (Weight() == 0 || !_upper || !_lower || !_tip || !_lower->IsWithin(*_upper)) return;

    const Affine intoFrame = IntoFrameOf(*_upper);
    const Vec2 upper = intoFrame.Vector(_lower->Position() - _upper->Position());
    const Vec2 lower = intoFrame.Vector(_tip->Position() - _lower->Position());
    const Vec2 reach = intoFrame.Vector(Target().Position() - _upper->Position());
    const float upperLength = Length(upper);
    const float lowerLength = Length(lower);
    const float distance = Length(reach);
    // Written as a negation so that a NaN length also leaves the limb alone.
    if (!(upperLength > kShortest && lowerLength > kShortest && distance > kShortest)) return;

    // The upper bone may be mirrored itself, which reverses both the side of the bend and the lower bone's angles.
    const float handedness = Sign((intoFrame * _lower->Parent()->WorldMatrix()).Determinant());
    const float side = _flip ? -handedness : handedness;
    const float upperAngle = AngleOf(reach) - side * CornerAngle(upperLength, distance, lowerLength);
    // The bend is counted from a straight limb: a corner of 180 degrees gives 0.
    const float bend = side * (180 - CornerAngle(upperLength, lowerLength, distance));

    _upperTurn.Make(*_upper, DeltaAngle(AngleOf(upper), upperAngle) * Weight());
    // The bend is relative to the upper bone, so that bone's turn does not upset it. In a mirrored
    // parent frame a local turn runs the other way, hence the handedness.
    _lowerTurn.Make(*_lower, (bend - DeltaAngle(AngleOf(upper), AngleOf(lower))) * handedness * Weight());
}

}  // namespace tumbleyard
