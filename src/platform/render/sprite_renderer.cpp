/*
 * Places a sprite, or a texture that replaces it, on its object. Bounds, Draw and AddSilhouette
 * share Placement and the painted rectangle, so culling, picture and mask agree about flips and
 * replaced parts.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard {

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("color", _color);
    fields.Optional("flipX", _flipX);
    fields.Optional("flipY", _flipY);
    fields.Optional("mode", _mode);
    fields.Optional("size", _size);
    fields.Check("size", _size.x >= 0 && _size.y >= 0, "must not be negative");
}

void SpriteRenderer::ReplaceTexture(Texture* texture, const Rect& uv) {
    _replacement = texture;
    _replacedPart = uv;
}

Rect SpriteRenderer::Area() const {
    if (!_sprite) return {};
    // Only a size of zero both ways means the sprite's own; 3 by 0 gives an empty rectangle.
    if (_size == Vec2(0)) return _sprite->Bounds();
    return {-_sprite->Pivot() * _size, (1.f - _sprite->Pivot()) * _size};
}

Rect SpriteRenderer::PaintedArea() const {
    const Rect area = Area();
    if (!_replacement) return area;
    // The part is a fraction of the area: 0.25 to 0.75 of an area from -1 to 1 paints -0.5 to 0.5.
    return {area.min + area.Size() * _replacedPart.min, area.min + area.Size() * _replacedPart.max};
}

Affine SpriteRenderer::Placement() const {
    Affine placement = GetObject().WorldMatrix();
    // Turning an axis round mirrors about the frame's origin, which is where Area puts the pivot,
    // so the object's position is unaffected.
    if (_flipX) placement.x = -placement.x;
    if (_flipY) placement.y = -placement.y;
    return placement;
}

Rect SpriteRenderer::Bounds() const {
    return BoundsOf(Placement(), PaintedArea());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    // A replacement takes precedence over the mode, but it still needs a sprite, whose area it is
    // laid out in.
    if (_replacement) return list.AddQuad(_replacement, Placement(), PaintedArea(), _color);
    switch (_mode) {
        case DrawMode::Simple: return list.AddQuad(_sprite, Placement(), Area(), _color);
        case DrawMode::Sliced:
            return list.AddSliced(*_sprite, Placement(), Area(), _color, 1 / _sprite->PixelsPerUnit());
        case DrawMode::Tiled: return list.AddTiled(*_sprite, Placement(), Area(), _color, 1 / _sprite->PixelsPerUnit());
    }
}

void SpriteRenderer::AddSilhouette(std::vector<MaskPiece>& pieces) const {
    pieces.emplace_back(CornersOf(Placement(), PaintedArea()));
}

}  // namespace tumbleyard
