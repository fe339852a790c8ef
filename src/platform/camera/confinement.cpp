/*
 * Moves a view's centre until its corners lie inside a polygon. Each round clamps the centre to
 * the polygon's bounds, then moves it by the longest way that any corner still has to go, until
 * that is negligible or the pushes are used up.
 */
#include "platform/camera/confinement.h"

#include <limits>

#include "platform/render/outlines.h"

namespace tumbleyard {
namespace {

constexpr int kMaxPushes = 12;
constexpr float kTolerance = 1e-4f;

// The shortest move that brings a point into the polygon; zero when it is inside.
Vec2 WayInside(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    Vec2 shortest{std::numeric_limits<float>::max(), 0};
    Vec2 from = polygon.back();
    for (Vec2 to : polygon) {
        Vec2 edge = to - from;
        // Counts the edges to the right of the point; an odd number means inside. The first test
        // also rules out level edges, so edge.y is not zero in the division.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y) {
            inside = !inside;
        }
        // Lerp keeps the nearest point between the edge's ends; an edge without length stands for
        // its start.
        float along = SquaredLength(edge) > 0 ? Dot(point - from, edge) / SquaredLength(edge) : 0;
        Vec2 way = Lerp(from, to, along) - point;
        if (SquaredLength(way) < SquaredLength(shortest)) shortest = way;
        from = to;
    }
    return inside ? Vec2{0, 0} : shortest;
}

}  // namespace

Vec2 ConfineView(Vec2 centre, Vec2 halfSize, std::span<const Vec2> polygon) {
    if (polygon.size() < 3) return centre;
    const Rect bounds = BoundsOf(polygon);
    // With bounds from 0 to 10, a half size of 8 becomes 5, and the clamp below leaves only the
    // middle, 5.
    halfSize = glm::min(halfSize, bounds.Size() * 0.5f);

    for (int pushes = 0;; ++pushes) {
        centre = glm::min(glm::max(centre, bounds.min + halfSize), bounds.max - halfSize);
        Vec2 longest{0, 0};
        for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            Vec2 way = WayInside(centre + corner * halfSize, polygon);
            if (SquaredLength(way) > SquaredLength(longest)) longest = way;
        }
        if (Length(longest) < kTolerance || pushes == kMaxPushes) return centre;
        centre += longest;
    }
}

}  // namespace tumbleyard
