/*
 * Draws a polygon in three layers: the fill with its pattern, the band under upward edges, then
 * the outline. Awake derives the triangles and local bounds once from the points, and drawing
 * needs both. Draw refills the world-space rim on each call, before the band and the outline read
 * it.
 */
#include "platform/render/shapes/polygon_renderer.h"

#include "platform/base/polygon.h"
#include "platform/render/draw_list.h"
#include "platform/render/shapes/stroke.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard {
namespace {

// An edge has a surface while its outward direction points up by at least this much.
constexpr float kSurfaceFacing = 0.2f;

// The third corner is given twice because a mask piece takes four corners.
std::array<Vec2, 4> Placed(const Affine& placement, const std::array<Vec2, 3>& triangle) {
    const Vec2 last = placement.Point(triangle[2]);
    return {placement.Point(triangle[0]), placement.Point(triangle[1]), last, last};
}

}  // namespace

void PolygonRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Required("points", _points);
    fields.Check("points", SignedArea(_points) != 0, "must enclose an area");
    fields.Optional("color", _color);
    fields.Optional("pattern", _pattern);
    fields.Optional("patternColor", _patternColor);
    fields.Optional("surfaceDepth", _surfaceDepth);
    fields.Optional("surfaceColor", _surfaceColor);
    fields.Optional("outlineWidth", _outlineWidth);
    fields.Optional("outlineColor", _outlineColor);
}

void PolygonRenderer::Awake() {
    _localBounds = BoundsOf(_points);
    _triangles = Triangulate(_points);
    // Room for the closing point too, so that Draw need not grow the list.
    _rim.reserve(_points.size() + 1);
}

Rect PolygonRenderer::Bounds() const {
    return Grown(BoundsOf(GetObject().WorldMatrix(), _localBounds), _outlineWidth / 2);
}

void PolygonRenderer::Draw(DrawList& list) {
    if (_triangles.empty()) return;
    MapPoints(GetObject().WorldMatrix(), _points, _rim);
    // Closes the loop for the band and the outline, which both walk neighbouring pairs: four
    // points make five entries and so four edges.
    _rim.push_back(_rim.front());
    DrawFill(list);
    if (_surfaceDepth > 0) DrawSurface(list);
    AddStroke(list, _rim, {.width = _outlineWidth, .color = _outlineColor});
}

void PolygonRenderer::DrawFill(DrawList& list) const {
    const Affine& placement = GetObject().WorldMatrix();
    const Pixel fill = Pixel::From(_color);
    for (const auto& triangle : _triangles) {
        const auto corners = Placed(placement, triangle);
        list.AddFan(nullptr,
                    std::array<Vertex, 3>{{{corners[0], {}, fill}, {corners[1], {}, fill}, {corners[2], {}, fill}}});
        if (!_pattern) continue;
        list.SetMask(corners);
        // Tiles are laid over the whole local bounds for each triangle, not over the triangle's
        // own, so the pattern runs on unbroken from one to the next.
        list.AddTiled(*_pattern, placement, _localBounds, _patternColor, 1 / _pattern->PixelsPerUnit());
        list.SetMask({});
    }
}

void PolygonRenderer::DrawSurface(DrawList& list) const {
    const float winding = Sign(SignedArea(_rim));
    const Pixel solid = Pixel::From(_surfaceColor);
    const Vec2 depth(0, _surfaceDepth);
    // The height of one screen pixel in world units, used to fade the band's lower edge.
    const Vec2 pixel(0, 1 / Length(list.View().x));
    for (std::size_t i = 1; i < _rim.size(); ++i) {
        const Vec2 a = _rim[i - 1];
        const Vec2 b = _rim[i];
        // This is the upward part of the edge's outward direction. Round a counterclockwise square
        // the top edge runs left, so x is -1 and the result 1; the sides give 0 and the bottom -1.
        // The winding's sign makes clockwise points give the same.
        if (-winding * Normalized(b - a).x < kSurfaceFacing) continue;
        // Where the shape is thinner than the band, as at the foot of a ramp, the band must not stick out below it.
        const Rect reach{glm::min(a, b) - depth - pixel, glm::max(a, b)};
        if (!reach.Overlaps(list.ShownPart({}))) continue;
        const Vertex lowA{a - depth, {}, solid};
        const Vertex lowB{b - depth, {}, solid};
        // The band is drawn once for each triangle it may touch, clipped to that triangle, so
        // together the pieces cover just the part inside the shape.
        for (const auto& triangle : _triangles) {
            const MaskPiece piece(Placed(GetObject().WorldMatrix(), triangle));
            if (!piece.bounds.Overlaps(reach)) continue;
            list.SetMask(piece.corners);
            list.AddFan(nullptr, std::array<Vertex, 4>{{{a, {}, solid}, {b, {}, solid}, lowB, lowA}});
            list.AddFan(nullptr, std::array<Vertex, 4>{{lowA, lowB, {lowB.position - pixel}, {lowA.position - pixel}}});
        }
        list.SetMask({});
    }
}

void PolygonRenderer::AddSilhouette(std::vector<MaskPiece>& pieces) const {
    for (const auto& triangle : _triangles) pieces.emplace_back(Placed(GetObject().WorldMatrix(), triangle));
}

}  // namespace tumbleyard
