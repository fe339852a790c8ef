#pragma once

#include "platform/base/math.h"

namespace tumbleyard {

class LoadContext;
struct Node;
template <class T>
struct FieldCodec;

// What a rectangle is pinned to, in fractions of its parent from the bottom left. Where min and max differ it
// stretches.
//
// Content writes a point (center, top, bottom, left, right, top-left, top-right, bottom-left, bottom-right), a stretch
// (fill; fill-top, fill-bottom, fill-left and fill-right along an edge; fill-x and fill-y through the middle), or
// numbers: [x, y] or [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
    // The point of the rectangle itself that is pinned: for a named anchor the same corner or edge, else the centre.
    Vec2 pin{0.5f, 0.5f};

    static Anchors Fill() { return {{0, 0}, {1, 1}}; }
};

// Room left along the four edges of a rectangle. Content writes one number, [x, y] or [left, bottom, right, top].
struct Insets {
    Vec2 leftBottom;
    Vec2 rightTop;

    Vec2 Total() const { return leftBottom + rightTop; }
    Rect Inside(const Rect& area) const { return {area.min + leftBottom, area.max - rightTop}; }
};

template <>
struct FieldCodec<Anchors> {
    static void Read(Anchors& anchors, const Node& node, LoadContext& context);
};

template <>
struct FieldCodec<Insets> {
    static void Read(Insets& insets, const Node& node, LoadContext& context);
};

}  // namespace tumbleyard
