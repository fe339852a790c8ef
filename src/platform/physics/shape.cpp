#include "platform/physics/shape.h"

#include <algorithm>

#include "platform/render/outlines.h"

namespace tumbleyard {
namespace {

constexpr float kMinLength = 1e-4f;
constexpr float kMinArea = 1e-6f;
constexpr float kMaxExtent = 1e5f;

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

bool IsStraight(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(Turn(a, b, c)) <= kMinLength * std::max(Distance(a, b), Distance(b, c));
}

void DropStraightCorners(std::vector<Vec2>& ring) {
    for (size_t i = 0; ring.size() >= 3 && i < ring.size();) {
        const size_t n = ring.size();
        if (IsStraight(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n])) {
            ring.erase(ring.begin() + i);
            i = 0;
        } else {
            ++i;
        }
    }
}

bool CrossesItself(const std::vector<Vec2>& ring) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            const Vec2 a = ring[i], b = ring[i + 1], c = ring[j], d = ring[(j + 1) % n];
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

// The corner whose triangle lies inside the ring and is cut off by the shortest line; ring.size() when there is none.
size_t FindEar(const std::vector<Vec2>& ring) {
    const size_t n = ring.size();
    size_t ear = n;
    float shortest = kMaxExtent * kMaxExtent;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
        if (Turn(a, b, c) <= 0 || SquaredLength(c - a) >= shortest) continue;
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (std::any_of(ring.begin(), ring.end(), isInside)) continue;
        ear = i;
        shortest = SquaredLength(c - a);
    }
    return ear;
}

bool IsConvex(const Shape& polygon) {
    const auto& p = polygon.points;
    for (size_t i = 0, n = polygon.count; i < n; ++i) {
        if (Turn(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    }
    return true;
}

// Grows `into` by `other` when they share a side and the two make one convex piece.
bool Absorb(Shape& into, const Shape& other) {
    const size_t n = into.count, m = other.count;
    if (n + m - 2 > Shape::kMaxCorners) return false;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < m; ++j) {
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
        if (!(Length(points[i]) < kMaxExtent)) return false;
        if (count > 1 && !(Distance(points[i], points[(i + 1) % count]) > kMinLength)) return false;
    }
    if (count == 1) return radius * radius > kMinArea && radius < kMaxExtent;
    return count == 2 || SignedArea(Points()) > kMinArea;
}

bool SplitIntoConvex(std::span<const Vec2> outline, std::vector<Shape>& pieces) {
    std::vector<Vec2> ring(outline.begin(), outline.end());
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    DropStraightCorners(ring);
    if (!(SignedArea(ring) > kMinArea) || CrossesItself(ring)) return false;

    const size_t first = pieces.size();
    for (; ring.size() >= 3; DropStraightCorners(ring)) {
        const size_t n = ring.size(), ear = FindEar(ring);
        if (ear == n) {
            pieces.resize(first);
            return false;
        }
        Shape piece{{ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]}, 3};
        ring.erase(ring.begin() + ear);
        for (size_t i = pieces.size(); i-- > first;) {
            if (Absorb(piece, pieces[i])) pieces.erase(pieces.begin() + i);
        }
        pieces.push_back(piece);
    }
    return true;
}

}  // namespace tumbleyard
