/*
 * Turns an island into convex pieces in three steps: WalkEdge follows the pixel borders, Simplify
 * drops corners the tolerance can spare, and SplitIntoConvex cuts up the rest. Points are pixel
 * corners, not centres, so a single pixel gives a unit square. If splitting fails even with a
 * finer outline, the convex hull stands in.
 */
#include "platform/destruction/pixels/outline.h"

#include <algorithm>
#include <tuple>

namespace tumbleyard {
namespace {

using Corner = glm::ivec2;

// Walks round the island between the pixels, keeping it on the right. The first corner is repeated at the end.
std::vector<Vec2> WalkEdge(const Bitmap& picture, const Island& island) {
    // Finds the pixel that touches corner `from` on the side of `diagonal`: from (3, 2), the
    // diagonal (-1, 1) gives pixel (2, 2). Outside the picture counts as empty.
    const auto isSolidBetween = [&](Corner from, Corner diagonal) {
        const Corner pixel = glm::min(from, from + diagonal);
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < picture.width && pixel.y < picture.height &&
               IsSolid(picture.At(pixel.x, pixel.y));
    };
    const Corner start{island.firstColumn, island.box.y};
    std::vector<Vec2> corners{start};
    Corner at = start, heading{1, 0};
    do {
        at += heading;
        const Corner right{-heading.y, heading.x};
        // The right turn is tested first, so the walk does not cross to a pixel that touches only
        // diagonally, just as Survey keeps those apart.
        const Corner next = !isSolidBetween(at, heading + right)  ? right
                            : isSolidBetween(at, heading - right) ? -right
                                                                  : heading;
        if (next != heading) corners.emplace_back(at);
        heading = next;
    } while (at != start);
    return corners;
}

// Appends the corners after the first that are needed to stay within `tolerance` of the path.
void Simplify(std::span<const Vec2> path, float tolerance, std::vector<Vec2>& kept) {
    const Vec2 from = path.front(), along = path.back() - from;
    size_t farthest = 0;
    float gap = tolerance;
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        // On a closed path `along` is zero; the lower bound of 1 avoids dividing by zero, and the
        // distance is then taken from the first corner.
        const float t = Clamp01(Dot(path[i] - from, along) / std::max(SquaredLength(along), 1.f));
        const float distance = Distance(path[i], from + along * t);
        if (distance > gap) std::tie(farthest, gap) = std::pair(i, distance);
    }
    // The loop starts at 1, so 0 means that no corner strayed too far.
    if (farthest == 0) return kept.push_back(path.back());
    Simplify(path.first(farthest + 1), tolerance, kept);
    Simplify(path.subspan(farthest), tolerance, kept);
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    std::vector<Vec2> hull;
    for (int side = 0; side < 2; ++side) {
        // Keeps the second pass, which runs back along the other side, from removing points of the
        // first.
        const size_t fixed = hull.size() + 1;
        for (Vec2 point : points) {
            while (hull.size() > fixed && Cross(hull.back() - hull.end()[-2], point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of one side is the first of the other.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

}  // namespace

void TraceIsland(const Bitmap& picture, const Island& island, float tolerance, std::vector<Shape>& pieces) {
    const std::vector<Vec2> edge = WalkEdge(picture, island);
    std::vector<Vec2> outline;
    // A coarse outline can flatten a thin island, or cross itself at a narrow neck.
    for (float closeness : {tolerance, tolerance / 3}) {
        outline.clear();
        Simplify(edge, closeness, outline);
        if (SplitIntoConvex(outline, pieces)) return;
    }
    SplitIntoConvex(ConvexHull(outline), pieces);
}

}  // namespace tumbleyard
