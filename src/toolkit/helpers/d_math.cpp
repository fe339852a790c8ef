/*
 * Draws random numbers, signs and points from the source it is given, and compares floats within a
 * tolerance. The box overloads feed into the one that takes two corners, which draws each axis by
 * itself. Whole numbers are drawn as floats and then rounded.
 */
#include "toolkit/helpers/d_math.h"

#include "platform/physics/box_volume.h"

namespace tumbleyard::Nox::DMath {

float RandomFloat(RandomSource& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

float Random(RandomSource& random, float min, float max) {
    return random.Range(min, max);
}

float RandomByAmplitude(RandomSource& random, float amplitude) {
    return random.Range(-amplitude, amplitude);
}

int Random(RandomSource& random, int min, int max) {
    // From 0 to 3, a draw below 0.5 gives 0 and one from 0.5 to 1.5 gives 1, so 0 has a chance of
    // 1/6 and 1 has 1/3.
    return Round(random.Range(static_cast<float>(min), static_cast<float>(max)));
}

int RandomInt(RandomSource& random, Vec2 range) {
    // The casts cut towards zero before the draw: a range of (0.9, 3.9) draws from 0 to 3.
    return Random(random, static_cast<int>(range.x), static_cast<int>(range.y));
}

int RandomSign(RandomSource& random) {
    // A value of exactly 0.5 counts as negative.
    return random.Value() > 0.5f ? 1 : -1;
}

Vec3 RandomPointInsideBox(RandomSource& random, Vec3 corner, Vec3 oppositeCorner) {
    Vec3 point;
    for (int axis = 0; axis < Vec3::length(); ++axis) point[axis] = random.Range(corner[axis], oppositeCorner[axis]);
    return point;
}

Vec3 RandomPointInsideBox(RandomSource& random, float x, float y, float z, bool includeNegative) {
    const Vec3 corner(x, y, z);
    return RandomPointInsideBox(random, includeNegative ? -corner : Vec3(0), corner);
}

Vec3 RandomPointInsideBox(RandomSource& random, float size, bool includeNegative) {
    return RandomPointInsideBox(random, size, size, size, includeNegative);
}

Vec3 RandomPointInsideBox2D(RandomSource& random, float size, bool includeNegative) {
    return RandomPointInsideBox(random, size, size, 0, includeNegative);
}

Vec3 RandomPointInsideBoxCollider(RandomSource& random, const Object& object, const BoxVolume& box) {
    return object.Position3() + box.Centre() + RandomPointInsideBox(random, box.Size() * -0.5f, box.Size() * 0.5f);
}

Vec3 RandomRotation(RandomSource& random) {
    // Each angle lies between -360 and 360.
    return RandomPointInsideBox(random, 360, true);
}

int Round(float value) {
    // lrint follows the current floating-point rounding mode; by default 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::lrint(value));
}

bool Almost(float a, float b, float tolerance) {
    return AlmostZero(a - b, tolerance);
}

bool AlmostZero(float a, float tolerance) {
    // The comparison is strict, so a tolerance of 0 matches nothing, not even equal values.
    return std::abs(a) < tolerance;
}

bool Almost(Vec3 a, Vec3 b, float threshold) {
    // Straight-line distance, not axis by axis: an offset of (0.0008, 0.0008, 0) is about 0.0011
    // long and fails at 0.001.
    return glm::distance(a, b) < threshold;
}

Vec3 Multiply(Vec3 a, Vec3 b) {
    return a * b;
}

}  // namespace tumbleyard::Nox::DMath
