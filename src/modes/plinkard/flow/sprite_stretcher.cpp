/*
 * Sizes a tiled sprite in whole tiles, taking the tile count from content.
 */
#include "modes/plinkard/flow/sprite_stretcher.h"

#include "platform/content/fields.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard::Plinkard {

void SpriteStretcher::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Check("size", _size == glm::floor(_size), "must be whole numbers");
}

void SpriteStretcher::TileSprite() {
    auto& renderer = GetObject().Get<SpriteRenderer>();
    // Multiplies each axis by itself: a 2 by 1 sprite with size (3, 2) becomes 6 by 2. Without a
    // sprite the size stays as it was.
    if (const Sprite* sprite = renderer.GetSprite()) renderer.SetSize(sprite->Size() * _size);
}

}  // namespace tumbleyard::Plinkard
