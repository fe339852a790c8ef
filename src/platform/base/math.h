#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Plane geometry. The y axis points up; angles are in degrees and grow anticlockwise.
namespace tumbleyard {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

// Stays between `from` and `to` whatever `t` is.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
// Where `value` lies between `from` and `to`, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

inline float SquaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(SquaredLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec2 Reflect(Vec2 v, Vec2 normal) {
    return glm::reflect(v, normal);
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 Rotated(Vec2 v, float degrees);
// The unit vector at an angle from the x axis, and back.
Vec2 DirectionOf(float degrees);
float AngleOf(Vec2 direction);

// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    bool operator==(const Rect&) const = default;
};

// A mapping of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return Cross(x, y); }
    // A mapping that flattens the plane has no inverse; the result then takes every point to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

}  // namespace tumbleyard
