#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/math.h"

// The geometry of rectangles and polygons that are to be drawn.
namespace tumbleyard {

// The smallest axis-aligned rectangle around `area` once it is placed.
inline Rect BoundsOf(const Affine& placement, const Rect& area) {
    const Vec2 size = area.Size();
    return Rect::Around(placement.Point(area.Centre()),
                        glm::abs(placement.x * size.x) + glm::abs(placement.y * size.y));
}

// From the bottom left, anticlockwise unless the placement mirrors.
inline std::array<Vec2, 4> CornersOf(const Affine& placement, const Rect& area) {
    return {placement.Point(area.min), placement.Point({area.max.x, area.min.y}), placement.Point(area.max),
            placement.Point({area.min.x, area.max.y})};
}

inline Rect Including(const Rect& bounds, Vec2 point) {
    return {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

inline Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

Rect BoundsOf(std::span<const Vec2> points);
// Replaces the contents of `mapped`.
void MapPoints(const Affine& mapping, std::span<const Vec2> points, std::vector<Vec2>& mapped);

}  // namespace tumbleyard
