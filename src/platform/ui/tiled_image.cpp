/*
 * Covers a rectangle with copies of one sprite, one quad for each repeat that the window touches,
 * cut off at the window's edges.
 */
#include "platform/ui/tiled_image.h"

#include "platform/content/fields.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard {

void TiledImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Required("sprite", _sprite);
    fields.Optional("textureRect", _textureRect);
    fields.Optional("tile", _tile);
    fields.Check("tile", _tile == Vec2() || (_tile.x >= 1 && _tile.y >= 1), "must be at least 1 each way");
}

void TiledImage::Draw(DrawList& list, const Affine& placement, const Rect& area, Color color) {
    const Vec2 repeats = _tile == Vec2() ? _textureRect.Size() : area.Size() / _tile;
    if (repeats.x <= 0 || repeats.y <= 0) return;
    // The pattern repeats, so only the fraction of the corner matters: 2.25 draws like 0.25, and
    // the loops start at tile 0 however far it has scrolled.
    const Vec2 first = glm::fract(_textureRect.min);
    const Vec2 last = first + repeats;
    const auto placeOf = [&](Vec2 repeat) { return area.min + (repeat - first) / repeats * area.Size(); };

    for (Vec2 tile; tile.y < last.y; ++tile.y) {
        for (tile.x = 0; tile.x < last.x; ++tile.x) {
            // With first at 0.25 and 1.5 repeats, last is 1.75: tile 0 shows its part from 0.25 to
            // 1, tile 1 from 0 to 0.75.
            const Vec2 from = glm::max(tile, first);
            const Vec2 to = glm::min(tile + 1.f, last);
            list.AddQuad(_sprite, placement, {placeOf(from), placeOf(to)}, color, {from - tile, to - tile});
        }
    }
}

}  // namespace tumbleyard
