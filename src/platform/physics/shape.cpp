/*
 * Splits an outline into convex pieces, maps a piece through an affine transform and checks that
 * it is big enough to collide. SplitIntoConvex cuts the outline into triangles and has Absorb
 * merge each with the pieces so far, while IsConvex vetoes a merge that would leave a dent.
 * Merging and the area test rely on corners running anticlockwise, which is why Mapped restores
 * that order after a mirror.
 */
#include "platform/physics/shape.h"

#include <algorithm>

#include "platform/base/polygon.h"

namespace tumbleyard {
namespace {

constexpr float kMinLength = 1e-4f;
constexpr float kMinArea = 1e-6f;
constexpr float kMaxExtent = 1e5f;

// A corner on a straight line gives a cross product of 0 and fails too, so an accepted piece turns
// left at each corner.
bool IsConvex(const Shape& polygon) {
    const auto& p = polygon.points;
    for (size_t i = 0, n = polygon.count; i < n; ++i) {
        if (Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[i]) <= 0) return false;
    }
    return true;
}

// Grows `into` by `other` when they share a side and the two make one convex piece.
bool Absorb(Shape& into, const Shape& other) {
    const size_t n = into.count, m = other.count;
    if (n + m - 2 > Shape::kMaxCorners) return false;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < m; ++j) {
            // Both pieces run anticlockwise, so a shared side appears in opposite directions. Two
            // triangles join into 3 + 3 - 2 = 4 corners, as each loop below leaves out one end
            // that the other supplies.
            if (into.points[i] != other.points[(j + 1) % m] || into.points[(i + 1) % n] != other.points[j]) continue;
            Shape joined;
            for (size_t k = 1; k < n; ++k) joined.points[joined.count++] = into.points[(i + k) % n];
            for (size_t k = 1; k < m; ++k) joined.points[joined.count++] = other.points[(j + k) % m];
            if (!IsConvex(joined)) return false;
            into = joined;
            return true;
        }
    }
    return false;
}

}  // namespace

Shape Shape::Mapped(const Affine& mapping) const {
    Shape mapped = *this;
    for (size_t i = 0; i < count; ++i) mapped.points[i] = mapping.Point(points[i]);
    if (count == 1) mapped.radius *= std::max(Length(mapping.x), Length(mapping.y));
    if (count > 2 && mapping.Determinant() < 0) std::reverse(mapped.points.begin(), mapped.points.begin() + count);
    return mapped;
}

bool Shape::IsSound() const {
    for (size_t i = 0; i < count; ++i) {
        // The negated comparison also rejects NaN.
        if (!(Length(points[i]) < kMaxExtent)) return false;
        if (count > 1 && !(Distance(points[i], points[(i + 1) % count]) > kMinLength)) return false;
    }
    if (count == 1) return radius * radius > kMinArea && radius < kMaxExtent;
    return count == 2 || SignedArea(Points()) > kMinArea;
}

bool SplitIntoConvex(std::span<const Vec2> outline, std::vector<Shape>& pieces) {
    const float area = std::abs(SignedArea(outline));
    if (!(area > kMinArea) || CrossesItself(outline)) return false;
    const size_t first = pieces.size();
    float covered = 0;
    for (const auto& triangle : Triangulate({outline.begin(), outline.end()})) {
        covered += SignedArea(triangle);
        Shape piece{{triangle[0], triangle[1], triangle[2]}, 3};
        // Going backwards lets erase remove a piece without skipping one, and stopping at first
        // spares what the caller already had.
        for (size_t i = pieces.size(); i-- > first;) {
            if (Absorb(piece, pieces[i])) pieces.erase(pieces.begin() + i);
        }
        pieces.push_back(piece);
    }
    // An outline that touches itself may be left half covered.
    const bool isCovered = std::abs(covered - area) < area / 100;
    // With an area of 4, a sum of 3.97 is accepted and 3.9 is not.
    if (!isCovered) pieces.resize(first);
    return isCovered;
}

}  // namespace tumbleyard
