/*
 * Finds the box around a list of points, seeded with the first so the origin is not drawn in, and
 * maps points in order.
 */
#include "platform/render/outlines.h"

namespace tumbleyard {

Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Rect bounds{points[0], points[0]};
    for (const Vec2& point : points) bounds = Including(bounds, point);
    return bounds;
}

void MapPoints(const Affine& mapping, std::span<const Vec2> points, std::vector<Vec2>& mapped) {
    mapped.clear();
    for (const Vec2& point : points) mapped.push_back(mapping.Point(point));
}

}  // namespace tumbleyard
