/*
 * Vector, angle and affine helpers that give a defined result where a length or determinant is
 * zero or nearly so.
 */
#include "platform/base/math.h"

namespace tumbleyard {

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // Zero is tested apart, as a negative step would otherwise divide by it.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

float DeltaAngle(float from, float to) {
    const float turn = to - from;
    // From 350 to 10 the plain turn is -340; its remainder by 360 is 20.
    return std::abs(turn) <= 180 ? turn : std::remainder(turn, 360.f);
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = DirectionOf(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vec2 DirectionOf(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // Point adds the origin last, so the inverse has to take it off first: its own origin is the
    // old one through the inverted axes, negated.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace tumbleyard
