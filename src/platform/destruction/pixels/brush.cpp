#include "platform/destruction/pixels/brush.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tumbleyard {
namespace {

constexpr float kWoundHoleShare = 0.55f;
// Half the width of a crack: enough that no pixels touch across it at any slant.
constexpr float kCrackHalfWidth = 0.75f;

int Scaled(int value, int share) {
    return (value * share + 127) / 255;
}

// From 0 to 255.
int Coverage(const Bitmap* shape, Vec2 at) {
    if (!shape) return SquaredLength(at) <= 0.25f ? 255 : 0;
    const float x = (0.5f + at.x) * shape->width, y = (0.5f - at.y) * shape->height;
    const bool inside = x >= 0 && y >= 0 && x < shape->width && y < shape->height;
    return inside ? shape->At(static_cast<int>(x), static_cast<int>(y)).a : 0;
}

// Changes the colour and keeps the opacity.
Pixel Coated(Pixel pixel, Pixel paint, int coverage) {
    const int kept = 255 - Scaled(paint.a, coverage), added = Scaled(pixel.a, coverage);
    const auto mix = [&](int under, int over) {
        return static_cast<std::uint8_t>(std::min<int>(Scaled(under, kept) + Scaled(over, added), pixel.a));
    };
    return {mix(pixel.r, paint.r), mix(pixel.g, paint.g), mix(pixel.b, paint.b), pixel.a};
}

Pixel Worn(Pixel pixel, int coverage) {
    const auto wear = [&](int value) { return static_cast<std::uint8_t>(Scaled(value, 255 - coverage)); };
    return {wear(pixel.r), wear(pixel.g), wear(pixel.b), wear(pixel.a)};
}

// Where a seed's cell ends towards another seed: the points p with Dot(across, p) <= room.
struct CellWall {
    Vec2 across;
    float room;
};

// The walls of every seed's cell, seed after seed, each against all the others.
std::vector<CellWall> CellWalls(std::span<const Vec2> seeds) {
    std::vector<CellWall> walls;
    walls.reserve(seeds.size() * seeds.size());
    for (const Vec2& seed : seeds) {
        for (const Vec2& other : seeds) {
            const Vec2 across = Normalized(other - seed);
            walls.push_back({across, across == Vec2{} ? 0 : Dot(across, (other + seed) / 2.f)});
        }
    }
    return walls;
}

// The columns of a row that belong to the cell with these walls and lie at least `inset` from every crack.
std::pair<int, int> CellColumns(std::span<const CellWall> walls, int row, int width, float inset) {
    float left = 0, right = width;
    for (const auto& [across, wallRoom] : walls) {
        if (across == Vec2{}) continue;
        const float room = wallRoom - inset - across.y * (row + 0.5f);
        if (across.x > 0) right = std::min(right, room / across.x);
        if (across.x < 0) left = std::max(left, room / across.x);
        if (across.x == 0 && room < 0) right = 0;
    }
    if (left >= right) return {0, 0};
    return {std::lround(left), std::lround(right)};
}

// Of the columns from 0 to `count`, those whose point `start + step * column` can lie on the stamp's square.
std::pair<int, int> ColumnsInside(Vec2 start, Vec2 step, int count) {
    // A little more than half the square, so that rounding loses no edge pixel.
    constexpr float kHalf = 0.5f + 1e-3f;
    float from = 0, to = static_cast<float>(count);
    for (const int axis : {0, 1}) {
        if (step[axis] == 0) {
            if (std::abs(start[axis]) > kHalf) return {0, 0};
            continue;
        }
        const float a = (-kHalf - start[axis]) / step[axis], b = (kHalf - start[axis]) / step[axis];
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
    if (from >= to) return {0, 0};
    return {static_cast<int>(std::floor(from)), std::min(count, static_cast<int>(std::ceil(to)) + 1)};
}

}  // namespace

PixelRect Brush::Reach(int width, int height) const {
    const Vec2 half = (glm::abs(placement.x) + glm::abs(placement.y)) / 2.f, limit(width, height);
    if (!IsFinite(half) || !IsFinite(placement.origin) || placement.Determinant() == 0) return {};
    const glm::ivec2 from(glm::clamp(glm::floor(placement.origin - half), Vec2{}, limit));
    const glm::ivec2 to(glm::clamp(glm::ceil(placement.origin + half), Vec2{}, limit));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Brush::Effect Brush::Apply(Bitmap& picture) const {
    const PixelRect reach = Reach(picture.width, picture.height);
    const Affine toStamp = placement.Inverse();
    const Pixel coat = Pixel::From(color);
    const float holeScale = paint == StampPaint::Wound ? 1 / kWoundHoleShare : 1;
    Effect effect;
    for (int y = reach.y; y < reach.y + reach.height; ++y) {
        // A turned stamp covers only part of its reach, and each row only the columns where it crosses the stamp.
        const Vec2 rowStart = toStamp.Point({reach.x + 0.5f, y + 0.5f});
        const auto [first, last] = ColumnsInside(rowStart, toStamp.x, reach.width);
        for (int column = first; column < last; ++column) {
            Pixel& pixel = picture.At(reach.x + column, y);
            if (pixel.a == 0) continue;
            const Vec2 at = rowStart + toStamp.x * static_cast<float>(column);
            const Pixel before = pixel;
            if (const int coverage = paint == StampPaint::Cut ? 0 : Coverage(shape, at)) {
                pixel = Coated(pixel, coat, coverage);
                effect.painted |= pixel != before;
            }
            if (const int coverage = paint == StampPaint::Paint ? 0 : Coverage(shape, at * holeScale)) {
                pixel = Worn(pixel, coverage);
                effect.cut |= pixel.a != before.a;
            }
        }
    }
    return effect;
}

void CutCracks(Bitmap& picture, std::span<const Vec2> seeds, float edgeWidth, Color edgeColor) {
    const Pixel edge = Pixel::From(edgeColor);
    const std::vector<CellWall> walls = CellWalls(seeds);
    std::vector<Pixel> row;
    for (int y = 0; y < picture.height; ++y) {
        row.assign(picture.width, {});
        for (size_t seed = 0; seed < seeds.size(); ++seed) {
            const std::span cell = std::span(walls).subspan(seed * seeds.size(), seeds.size());
            const auto [begin, end] = CellColumns(cell, y, picture.width, kCrackHalfWidth);
            const auto [coreBegin, coreEnd] = CellColumns(cell, y, picture.width, kCrackHalfWidth + edgeWidth);
            for (int x = begin; x < end; ++x) {
                row[x] = x >= coreBegin && x < coreEnd ? picture.At(x, y) : Coated(picture.At(x, y), edge, 255);
            }
        }
        std::copy(row.begin(), row.end(), &picture.At(0, y));
    }
}

}  // namespace tumbleyard
