#pragma once

#include "platform/base/math.h"

// Copies of a Vec2 or Vec3 with one coordinate replaced or increased.
namespace tumbleyard::Core::VectorExtensions {

template <class Vector>
Vector SetX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
Vector SetY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

inline Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

template <class Vector>
Vector AddX(Vector vector, float x) {
    return SetX(vector, vector.x + x);
}

template <class Vector>
Vector AddY(Vector vector, float y) {
    return SetY(vector, vector.y + y);
}

inline Vec3 AddZ(Vec3 vector, float z) {
    return SetZ(vector, vector.z + z);
}

}  // namespace tumbleyard::Core::VectorExtensions
