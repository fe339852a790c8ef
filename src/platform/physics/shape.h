#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace tumbleyard {

// One of the simple pieces that a collider is made of: a circle, a line or a convex polygon.
struct Shape {
    static constexpr size_t kMaxCorners = 8;

    static Shape Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
    static Shape Line(Vec2 from, Vec2 to) { return {{from, to}, 2}; }
    static Shape Box(const Rect& rect) {
        return {{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}, 4};
    }

    std::span<const Vec2> Points() const { return {points.data(), count}; }
    // Corners stay anticlockwise under a mirror. A circle stays round and takes the larger of the two scales.
    Shape Mapped(const Affine& mapping) const;
    // False when it has too little extent to collide, or holds a number that is not finite.
    bool IsSound() const;

    std::array<Vec2, kMaxCorners> points;
    size_t count = 0;
    float radius = 0;
};

// Appends convex pieces that fill the outline, which may run either way round and be concave. Appends nothing and
// returns false when the outline has no area or crosses itself.
bool SplitIntoConvex(std::span<const Vec2> outline, std::vector<Shape>& pieces);

}  // namespace tumbleyard
