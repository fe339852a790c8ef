#pragma once

#include "platform/base/math.h"
#include "platform/base/random.h"

namespace tumbleyard {
class BoxVolume;
class Object;
}  // namespace tumbleyard

// Random numbers and points, rounding and tolerant comparisons. Draws are uniform and include both ends.
namespace tumbleyard::Nox::DMath {

constexpr float kDefaultTolerance = 1e-3f;

// Between `range.x` and `range.y`.
float RandomFloat(RandomSource& random, Vec2 range);
float Random(RandomSource& random, float min, float max);
float RandomByAmplitude(RandomSource& random, float amplitude);
// A rounded float draw, so each end comes up half as often as a value between them.
int Random(RandomSource& random, int min, int max);
int RandomInt(RandomSource& random, Vec2 range);
int RandomSign(RandomSource& random);

Vec3 RandomPointInsideBox(RandomSource& random, Vec3 corner, Vec3 oppositeCorner);
Vec3 RandomPointInsideBox(RandomSource& random, float x, float y, float z, bool includeNegative);
Vec3 RandomPointInsideBox(RandomSource& random, float size, bool includeNegative);
Vec3 RandomPointInsideBox2D(RandomSource& random, float size, bool includeNegative);
// The box is taken unscaled and unturned.
Vec3 RandomPointInsideBoxCollider(RandomSource& random, const Object& object, const BoxVolume& box);
// Three angles in degrees.
Vec3 RandomRotation(RandomSource& random);

// Ties go to the even neighbour.
int Round(float value);
bool Almost(float a, float b, float tolerance = kDefaultTolerance);
bool AlmostZero(float a, float tolerance = kDefaultTolerance);
bool Almost(Vec3 a, Vec3 b, float threshold = kDefaultTolerance);
Vec3 Multiply(Vec3 a, Vec3 b);
// There is nothing to prepare.
inline void Init() {}

}  // namespace tumbleyard::Nox::DMath
