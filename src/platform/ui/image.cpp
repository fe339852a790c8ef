/*
 * Works out the size and area a sprite wants and draws it whole, sliced or partly filled. Draw
 * uses the area it is handed and does not apply ShownArea itself. A partial fill draws the whole
 * image through a mask, once for a strip and up to three times for a sweep, so the art is cut off
 * and not squeezed.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/render/draw_list.h"
#include "platform/render/outlines.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard {

namespace {

using Quad = std::array<Vec2, 4>;

// Trims the side opposite to where the fill starts: a 200 wide area filled 0.25 from the left
// loses 150 from its right edge and keeps 50.
Quad FilledStrip(Rect area, Image::FillFrom from, float fill) {
    const Vec2 empty = area.Size() * (1 - fill);
    if (from == Image::FillFrom::Left) area.max.x -= empty.x;
    if (from == Image::FillFrom::Right) area.min.x += empty.x;
    if (from == Image::FillFrom::Bottom) area.max.y -= empty.y;
    if (from == Image::FillFrom::Top) area.min.y += empty.y;
    return CornersOf({}, area);
}

// Covers the area between two angles that are at most a half turn apart.
Quad Wedge(const Rect& area, float from, float to) {
    // The points lie two full sizes from the centre, so the straight edges between them stay
    // outside the area's corners.
    const auto toward = [&](float degrees) { return area.Centre() + DirectionOf(degrees) * area.Size() * 2.f; };
    return {area.Centre(), toward(from), toward((from + to) / 2), toward(to)};
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("keepAspect", _keepAspect);
    fields.Optional("native", _native);
    fields.Optional("borderScale", _borderScale);
    fields.Optional("fill", _fill);
    fields.Optional("fillFrom", _fillFrom);
    fields.Check("borderScale", _borderScale > 0, "must be above 0");
    fields.Check("fill", _fill >= 0 && _fill <= 1, "must be from 0 to 1");
}

void Image::SetSprite(const Sprite* sprite) {
    if (sprite == _sprite) return;
    _sprite = sprite;
    OnPreferredSizeChanged();
}

Vec2 Image::PreferredSize(float width) {
    if (!_sprite) return {};
    const Vec2 size = _sprite->PixelSize();
    // Keeps the proportions: a 100 by 40 sprite at width 50 wants 50 by 20.
    return width > 0 ? size * (width / size.x) : size;
}

Rect Image::ShownArea(const Rect& area) const {
    if (!_sprite) return area;
    const Vec2 size = _sprite->PixelSize();
    // Native wins over keepAspect. With a pivot of (0.5, 0), a 100 by 200 sprite spans (-50, 0) to
    // (50, 200).
    if (_native) return {-_sprite->Pivot() * size, (1.f - _sprite->Pivot()) * size};
    if (!_keepAspect) return area;
    const Vec2 ratio = area.Size() / size;
    // The smaller ratio is the one that fits both ways: a 100 by 100 sprite in 200 by 100 has
    // ratios 2 and 1, and is shown at 100 by 100.
    return Rect::Around(area.Centre(), size * std::min(ratio.x, ratio.y));
}

void Image::Draw(DrawList& list, const Affine& placement, const Rect& area, Color color) {
    if (_fill <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    if (_fill >= 1) return DrawWhole(list, placement, area, color);

    const auto drawWithin = [&](Quad mask) {
        for (Vec2& corner : mask) corner = placement.Point(corner);
        list.SetMask(mask);
        DrawWhole(list, placement, area, color);
    };
    if (_fillFrom == FillFrom::Clockwise || _fillFrom == FillFrom::Anticlockwise) {
        // A mask must be convex, so the sweep is drawn a third of a turn at a time.
        constexpr float kStep = 120;
        const float direction = _fillFrom == FillFrom::Clockwise ? -1 : 1;
        const float sweep = _fill * 360;
        // A fill of 0.5 clockwise sweeps 180 degrees in two wedges, 90 to -30 and -30 to -90. The
        // minimum cuts the last one short.
        for (float done = 0; done < sweep; done += kStep)
            drawWithin(Wedge(area, 90 + direction * done, 90 + direction * std::min(done + kStep, sweep)));
    } else {
        drawWithin(FilledStrip(area, _fillFrom, _fill));
    }
    list.SetMask({});
}

void Image::DrawWhole(DrawList& list, const Affine& placement, const Rect& area, Color color) const {
    const Border border = _sprite && !_keepAspect ? _sprite->PixelBorder() : Border{};
    const Vec2 edges{border.left + border.right, border.bottom + border.top};
    // An image without a sprite has an empty border and leaves here, so the sprite can be
    // dereferenced below.
    if (edges == Vec2()) return list.AddQuad(_sprite, placement, area, color);

    // Corners that do not fit shrink both ways, so that they stay round.
    float scale = _borderScale;
    // Borders of 20 and 20 in a height of 30 bring a scale of 1 down to 0.75, for both axes.
    for (int axis : {0, 1})
        if (edges[axis] > 0) scale = std::min(scale, area.Size()[axis] / edges[axis]);
    list.AddSliced(*_sprite, placement, area, color, scale);
}

}  // namespace tumbleyard
