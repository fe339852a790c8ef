#include "platform/render/shapes/stroke.h"

#include <algorithm>
#include <array>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard {
namespace {

constexpr float kShortestSegment = 1e-4f;
// Segments that turn by more than this (a cosine) each end on their own instead of meeting in a point.
constexpr float kSharpTurn = 0.7f;
constexpr int kCapSteps = 6;
constexpr float kMaxTiles = 2000;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// A place on the line: `side` points to its left edge, and `distance` is counted from the line's start.
struct Station {
    Vec2 centre;
    Vec2 side;
    float distance;
};

// Turns the segments of one line into triangles.
class StrokePainter {
public:
    StrokePainter(DrawList& list, const StrokeStyle& style, float length)
        : _list(list), _style(style), _length(length), _pixel(1 / Length(list.View().x)) {}

    // `before` and `after` are the directions of the neighbouring segments, zero where there is none.
    void AddSegment(Vec2 from, Vec2 to, float distance, Vec2 before, Vec2 after) {
        const Vec2 direction = (to - from) / Distance(from, to);
        const Station start = End(from, distance, direction, before, 1);
        const Station end = End(to, distance + Distance(from, to), direction, after, -1);
        if (!_style.sprite) {
            AddPlain(start, end, true);
        } else if (_style.tiled) {
            AddTiles(start, end);
        } else {
            AddTextured(start, end, start.distance / _length, end.distance / _length);
        }
    }

private:
    // Joins a segment's end to its neighbour, or else rounds it off by turning its side in the sense of `turn`.
    Station End(Vec2 point, float distance, Vec2 direction, Vec2 neighbour, float turn) {
        const float cosine = Dot(direction, neighbour);
        if (cosine > kSharpTurn) return {point, LeftOf(direction + neighbour) / (1 + cosine), distance};
        const Station end{point, LeftOf(direction), distance};
        Station spoke = end;
        for (int step = 0; step < kCapSteps && !_style.sprite; ++step) {
            const Station next{point, Rotated(spoke.side, turn * 180 / kCapSteps), distance};
            AddPlain(spoke, next, false);
            spoke = next;
        }
        return end;
    }

    float WidthAt(const Station& station) const {
        return Lerp(_style.width, _style.endWidth.value_or(_style.width), station.distance / _length);
    }
    Color ColorAt(const Station& station) const {
        return Lerp(_style.color, _style.endColor.value_or(_style.color), station.distance / _length);
    }

    // A solid core whose edges fade out over one pixel. A line thinner than that grows fainter instead.
    void AddPlain(const Station& from, const Station& to, bool bothSides) {
        const auto across = [&](const Station& station) {
            const float width = WidthAt(station);
            const Color color = ColorAt(station);
            const Pixel solid = Pixel::From(color.WithAlpha(color.a * Clamp01(width / _pixel)));
            const Vec2 core = station.side * std::max(0.f, (width - _pixel) / 2);
            const Vec2 fringe = core + station.side * _pixel;
            return std::array<Vertex, 4>{{{station.centre + fringe},
                                          {station.centre + core, {}, solid},
                                          {bothSides ? station.centre - core : station.centre, {}, solid},
                                          {station.centre - fringe}}};
        };
        const auto a = across(from);
        const auto b = across(to);
        for (int band = 0; band < (bothSides ? 3 : 2); ++band) {
            _list.AddFan(nullptr, std::array{a[band], a[band + 1], b[band + 1], b[band]});
        }
    }

    void AddTiles(const Station& from, const Station& to) {
        const Vec2 size = _style.sprite->Size();
        const float tile = std::max(_style.MaxWidth() * size.x / size.y, _length / kMaxTiles);
        const auto at = [&](float distance) {
            const float t = InverseLerp(from.distance, to.distance, distance);
            return Station{Lerp(from.centre, to.centre, t), Lerp(from.side, to.side, t),
                           Lerp(from.distance, to.distance, t)};
        };
        for (float index = std::floor(from.distance / tile); index * tile < to.distance; ++index) {
            const Station start = at(index * tile);
            const Station end = at((index + 1) * tile);
            AddTextured(start, end, start.distance / tile - index, end.distance / tile - index);
        }
    }

    void AddTextured(const Station& from, const Station& to, float fromU, float toU) {
        const auto edge = [&](const Station& station, float u, float v) {
            return Vertex{
                station.centre + station.side * (WidthAt(station) * (v - 0.5f)), {u, v}, Pixel::From(ColorAt(station))};
        };
        _list.AddFan(_style.sprite,
                     std::array{edge(from, fromU, 0), edge(to, toU, 0), edge(to, toU, 1), edge(from, fromU, 1)});
    }

    DrawList& _list;
    const StrokeStyle& _style;
    float _length;
    float _pixel;
};

// The first point after `from` that lies apart from it; the number of points when there is none.
std::size_t NextApart(std::span<const Vec2> points, std::size_t from) {
    std::size_t next = from + 1;
    while (next < points.size() && Distance(points[from], points[next]) < kShortestSegment) ++next;
    return next;
}

}  // namespace

void StrokeStyle::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Check("width", width >= 0, "must not be negative");
    fields.Optional("endWidth", endWidth);
    fields.Optional("color", color);
    fields.Optional("endColor", endColor);
    fields.Optional("sprite", sprite);
    fields.Optional("tiled", tiled);
}

void AddStroke(DrawList& list, std::span<const Vec2> points, const StrokeStyle& style) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    if (!std::isfinite(length) || length < kShortestSegment || style.MaxWidth() <= 0) return;

    StrokePainter painter(list, style, length);
    float distance = 0;
    Vec2 before;
    for (std::size_t from = 0, to = NextApart(points, 0); to < points.size();) {
        const std::size_t next = NextApart(points, to);
        const Vec2 after = next < points.size() ? glm::normalize(points[next] - points[to]) : Vec2();
        painter.AddSegment(points[from], points[to], distance, before, after);
        before = glm::normalize(points[to] - points[from]);
        distance += Distance(points[from], points[to]);
        from = to;
        to = next;
    }
}

}  // namespace tumbleyard
