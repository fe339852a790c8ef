/*
 * Turns quads, sliced sprites and fans into one indexed triangle list in screen pixels. Everything
 * passes through AddOnScreen, which drops what lies outside the shown area and cuts what crosses
 * the clip or the mask, and then through Append, which groups triangles into runs by texture.
 * View, clip and mask are state that applies to whatever is added afterwards, so they must be set
 * first, and Begin resets all three. The scratch vectors are members so that their memory is
 * reused between calls.
 */
#include "platform/render/draw_list.h"
#include "platform/base/polygon.h"

#include <algorithm>
#include <array>

#include "platform/render/outlines.h"
#include "platform/render/sprite.h"

namespace tumbleyard {
namespace {

// Enough for a busy frame, so that the list does not grow during play.
constexpr std::size_t kReservedQuads = 4096;

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    // The cast truncates, so adding 0.5 rounds to the nearest value.
    const auto mix = [t](float a, float b) { return static_cast<std::uint8_t>(Lerp(a, b, t) + 0.5f); };
    const Pixel a = from.color;
    const Pixel b = to.color;
    return {Lerp(from.position, to.position, t),
            Lerp(from.uv, to.uv, t),
            {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)}};
}

// Cuts `polygon` to the inside of `outline`, which is convex and runs anticlockwise.
void CutTo(std::span<const Vec2> outline, std::vector<Vertex>& polygon, std::vector<Vertex>& scratch) {
    // Clips against one edge after another, each working on the result of the one before. An empty
    // outline has no edges and leaves the polygon whole, which AddOnScreen relies on when there is
    // no mask.
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const Vec2 start = outline[edge];
        const Vec2 along = outline[(edge + 1) % outline.size()] - start;
        scratch.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& from = polygon[i];
            const Vertex& to = polygon[(i + 1) % polygon.size()];
            // Positive to the left of the edge, which is the inside because the outline runs
            // anticlockwise. Points exactly on the edge count as inside.
            const float fromDepth = Cross(along, from.position - start);
            const float toDepth = Cross(along, to.position - start);
            if (fromDepth >= 0) scratch.push_back(from);
            // Adds the point where the side crosses the edge. Depths 3 and -1 give 3 / (3 + 1) =
            // 0.75 of the way. The divisor cannot be zero, since just one of the depths is
            // negative.
            if ((fromDepth >= 0) != (toDepth >= 0))
                scratch.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        polygon.swap(scratch);
    }
}

// One direction of a sliced sprite: the borders at its ends and the middle between them.
struct SliceAxis {
    float from;
    float to;
    float pixels;
    float lowBorder;
    float highBorder;

    // Calls `visit(from, to, uvFrom, uvTo)` for each piece. Repeats outside `shownFrom` to `shownTo` are left out.
    template <class Visit>
    void ForEachPiece(float unitsPerPixel, bool repeat, float shownFrom, float shownTo, Visit visit) const {
        const float borders = (lowBorder + highBorder) * unitsPerPixel;
        // Borders too wide for the area shrink together until they fill it. Two borders of 8 units
        // in an area of 10 are scaled by 10 / 16 to 5 each, which leaves no middle.
        const float borderScale = unitsPerPixel * (borders > to - from ? (to - from) / borders : 1);
        const float low = from + lowBorder * borderScale;
        const float high = to - highBorder * borderScale;
        const float lowUv = lowBorder / pixels;
        const float highUv = 1 - highBorder / pixels;
        const float tile = (pixels - lowBorder - highBorder) * unitsPerPixel;

        if (lowBorder > 0) visit(from, low, 0.f, lowUv);
        if (repeat && tile > 0) {
            // Only repeats that touch the shown range are made. With low at 0, tiles of 2 and a
            // shown range from 5 to 9, `first` is 2 and `end` is 5, so three tiles run from 4 to
            // 10.
            const float first = std::max(0.f, std::floor((shownFrom - low) / tile));
            const float end = std::ceil((std::min(high, shownTo) - low) / tile);
            // The clamp also turns a negative count, from a range that lies wholly outside the
            // middle, into zero.
            const int count = static_cast<int>(Clamp(end - first, 0, kMaxRepeats));
            for (int i = 0; i < count; ++i) {
                const float tileFrom = low + (first + i) * tile;
                const float tileTo = std::min(high, low + (first + i + 1) * tile);
                // The last tile may be cut short by `high`, and its uv is cut in the same
                // proportion: a tile of 2 with 1 left shows half of the middle.
                visit(tileFrom, tileTo, lowUv, Lerp(lowUv, highUv, (tileTo - tileFrom) / tile));
            }
        } else if (high > low) {
            visit(low, high, lowUv, highUv);
        }
        if (highBorder > 0) visit(high, to, highUv, 1.f);
    }

    static constexpr float kMaxRepeats = 512;
};

}  // namespace

void DrawList::Begin(Vec2 screenSize, Color background) {
    _screenSize = screenSize;
    _background = background;
    _view = {};
    _mask.clear();
    // Recomputes the shown area as well, so the screen size and the emptied mask must already be
    // in place.
    SetClip(std::nullopt);
    _vertices.clear();
    _vertices.reserve(kReservedQuads * 4);
    _indices.clear();
    _indices.reserve(kReservedQuads * 6);
    _runs.clear();
    _runs.reserve(kReservedQuads);
    _drawCalls = 0;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    _clip = clip;
    UpdateShownArea();
}

void DrawList::SetMask(std::span<const Vec2> polygon) {
    // The mask is stored in screen pixels through the view of this moment, so a later SetView does
    // not move it.
    MapPoints(_view, polygon, _mask);
    // A mirroring view or a clockwise polygon would make CutTo keep the outside, so the order is
    // turned to anticlockwise.
    if (SignedArea(_mask) < 0) std::reverse(_mask.begin(), _mask.end());
    UpdateShownArea();
}

void DrawList::UpdateShownArea() {
    _shownArea = {{0, 0}, _screenSize};
    if (_clip) _shownArea = Intersection(_shownArea, *_clip);
    if (!_mask.empty()) _shownArea = Intersection(_shownArea, BoundsOf(_mask));
    _showsNothing = !HasArea(_shownArea);
}

void DrawList::AddQuad(const Texture* texture, const Affine& placement, const Rect& area, Color color, const Rect& uv) {
    if (color.a <= 0) return;
    const Pixel tint = Pixel::From(color);
    const auto corners = CornersOf(_view * placement, area);
    const std::array<Vertex, 4> quad{{{corners[0], uv.min, tint},
                                      {corners[1], {uv.max.x, uv.min.y}, tint},
                                      {corners[2], uv.max, tint},
                                      {corners[3], {uv.min.x, uv.max.y}, tint}}};
    AddOnScreen(texture, quad);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& placement, const Rect& area, Color color,
                         float unitsPerPixel) {
    AddPatches(sprite, placement, area, color, unitsPerPixel, false);
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& placement, const Rect& area, Color color,
                        float unitsPerPixel) {
    AddPatches(sprite, placement, area, color, unitsPerPixel, true);
}

void DrawList::AddPatches(const Sprite& sprite, const Affine& placement, const Rect& area, Color color,
                          float unitsPerPixel, bool repeat) {
    if (_showsNothing || !HasArea(area)) return;
    const Border& border = sprite.PixelBorder();
    const SliceAxis across{area.min.x, area.max.x, sprite.PixelSize().x, border.left, border.right};
    const SliceAxis upward{area.min.y, area.max.y, sprite.PixelSize().y, border.bottom, border.top};
    // Repeats are limited to what can show, so a huge tiled area costs only its visible tiles.
    // Stretched pieces ignore this range.
    const Rect shown = repeat ? ShownPart(placement) : area;
    // The outer pass yields rows and the inner one the pieces of each row, at most nine quads when
    // nothing repeats.
    upward.ForEachPiece(unitsPerPixel, repeat, shown.min.y, shown.max.y, [&](float y0, float y1, float v0, float v1) {
        across.ForEachPiece(unitsPerPixel, repeat, shown.min.x, shown.max.x,
                            [&](float x0, float x1, float u0, float u1) {
                                AddQuad(&sprite, placement, {{x0, y0}, {x1, y1}}, color, {{u0, v0}, {u1, v1}});
                            });
    });
}

Rect DrawList::ShownPart(const Affine& placement) const {
    return BoundsOf((_view * placement).Inverse(), _shownArea);
}

void DrawList::AddFan(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.size() < 3) return;
    _projected.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : _projected) vertex.position = _view.Point(vertex.position);
    AddOnScreen(texture, _projected);
}

void DrawList::AddOnScreen(const Texture* texture, std::span<const Vertex> fan) {
    // Needs at least one vertex. AddQuad passes four, and AddFan has turned away fewer than three.
    Rect bounds{fan[0].position, fan[0].position};
    for (const Vertex& vertex : fan) bounds = Including(bounds, vertex.position);
    if (_showsNothing || !bounds.Overlaps(_shownArea)) return;

    // A shape wholly within the clip needs no cutting. The bounds stand in for the shape here.
    const bool crossesClip = _clip && !(_clip->Contains(bounds.min) && _clip->Contains(bounds.max));
    if (!crossesClip && _mask.empty()) return Append(texture, fan);
    // Cuts triangle by triangle because a fan as a whole need not be convex. A triangle cut by
    // convex outlines stays convex, so what is left can be appended as a fan around its first
    // vertex.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        _cut = {fan[0], fan[i - 1], fan[i]};
        CutTo(_mask, _cut, _cutScratch);
        if (crossesClip) CutTo(CornersOf({}, *_clip), _cut, _cutScratch);
        if (_cut.size() >= 3) Append(texture, _cut);
    }
}

void DrawList::Append(const Texture* texture, std::span<const Vertex> fan) {
    // Begin does not reset `_lastTexture`, so the check for an empty list must come first: it
    // keeps the last frame's texture from being matched.
    if (_runs.empty() || texture != _lastTexture) {
        const bool sharesAtlas = !texture || texture->SharesAtlas();
        // Neighbouring runs that both use the shared atlas, or plain colour, count as one call.
        // Two atlas sprites followed by a texture of its own make three runs but two calls.
        if (_runs.empty() || !sharesAtlas || !_lastSharedAtlas) ++_drawCalls;
        _lastTexture = texture;
        _lastSharedAtlas = sharesAtlas;
        _runs.push_back({texture, texture != nullptr});
    }
    const int first = static_cast<int>(_vertices.size());
    const int end = first + static_cast<int>(fan.size());
    for (const Vertex& vertex : fan) _vertices.push_back(vertex);
    // Five vertices starting at 10 give the triangles 10 11 12, 10 12 13 and 10 13 14.
    for (int corner = first + 2; corner < end; ++corner) {
        _indices.push_back(first);
        _indices.push_back(corner - 1);
        _indices.push_back(corner);
    }
    _runs.back().vertexEnd = end;
    _runs.back().indexEnd = static_cast<int>(_indices.size());
}

}  // namespace tumbleyard
