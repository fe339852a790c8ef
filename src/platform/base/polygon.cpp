/*
 * Measures polygons, tests whether they cross themselves and cuts them into triangles by clipping
 * ears. Triangulate first turns the ring anticlockwise, because FindEar takes a positive turn for
 * a convex corner, and then drops straight corners before each cut.
 */
#include "platform/base/polygon.h"

#include <algorithm>
#include <limits>

namespace tumbleyard {
namespace {

constexpr float kStraightWithin = 1e-4f;

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

bool IsStraight(Vec2 a, Vec2 b, Vec2 c) {
    // The cross product divided by the longer side is a distance from that side's line, so the
    // tolerance is a length. Corners that coincide give zero and count as straight.
    return std::abs(Turn(a, b, c)) <= kStraightWithin * std::max(Distance(a, b), Distance(b, c));
}

void DropStraightCorners(std::vector<Vec2>& ring) {
    for (size_t i = 0; ring.size() >= 3 && i < ring.size();) {
        const size_t n = ring.size();
        if (IsStraight(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n])) {
            ring.erase(ring.begin() + i);
            // Removing a corner changes the angles at its neighbours, so the scan starts again.
            i = 0;
        } else {
            ++i;
        }
    }
}

// The corner whose triangle lies inside the ring and is cut off by the shortest line; ring.size() when there is none.
size_t FindEar(const std::vector<Vec2>& ring) {
    const size_t n = ring.size();
    size_t ear = n;
    float shortest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
        if (Turn(a, b, c) <= 0 || SquaredLength(c - a) >= shortest) continue;
        const auto isInside = [&](Vec2 p) {
            // Corners are compared by position, so another one at the same spot as a, b or c does
            // not block the ear, while one on an edge does.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (std::any_of(ring.begin(), ring.end(), isInside)) continue;
        ear = i;
        shortest = SquaredLength(c - a);
    }
    return ear;
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
    float doubled = 0;
    // Adds up a fan of triangles from the first corner; with fewer than three corners the area is
    // 0.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        doubled += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return doubled / 2;
}

bool CrossesItself(std::span<const Vec2> polygon) {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        // Starting two further on skips the adjacent edge and keeps i + 1 in range. The first and
        // last edges also share a corner, which makes a product zero, so they do not count as
        // crossing.
        for (size_t j = i + 2; j < n; ++j) {
            const Vec2 a = polygon[i], b = polygon[i + 1], c = polygon[j], d = polygon[(j + 1) % n];
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon) {
    if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    std::vector<std::array<Vec2, 3>> triangles;
    for (DropStraightCorners(polygon); polygon.size() >= 3; DropStraightCorners(polygon)) {
        const size_t n = polygon.size(), ear = FindEar(polygon);
        // Without an ear the ring would not shrink and the loop would not end; the triangles cut
        // so far are returned.
        if (ear == n) break;
        triangles.push_back({polygon[(ear + n - 1) % n], polygon[ear], polygon[(ear + 1) % n]});
        polygon.erase(polygon.begin() + ear);
    }
    return triangles;
}

}  // namespace tumbleyard
