#include "platform/render/outlines.h"

#include <algorithm>

namespace tumbleyard {
namespace {

// Whether an anticlockwise triangle of neighbouring corners can be cut off the polygon.
bool IsEar(const std::array<Vec2, 3>& triangle, std::span<const Vec2> polygon) {
    const auto& [a, b, c] = triangle;
    return std::none_of(polygon.begin(), polygon.end(), [&](Vec2 p) {
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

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

float SignedArea(std::span<const Vec2> polygon) {
    float doubled = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        doubled += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return doubled / 2;
}

std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon) {
    if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    std::vector<std::array<Vec2, 3>> triangles;
    std::size_t misses = 0;
    for (std::size_t at = 0; polygon.size() >= 3 && misses < polygon.size(); at = (at + 1) % polygon.size()) {
        const std::size_t count = polygon.size();
        const std::array triangle{polygon[(at + count - 1) % count], polygon[at], polygon[(at + 1) % count]};
        const float area = SignedArea(triangle);
        if (area < 0 || (area > 0 && !IsEar(triangle, polygon))) {
            ++misses;
            continue;
        }
        if (area > 0) triangles.push_back(triangle);
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace tumbleyard
