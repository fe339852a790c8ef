/*
 * Gathers edits into a single rectangle until TakeChanges hands it over and empties it.
 */
#include "platform/render/dynamic_texture.h"

#include <algorithm>
#include <utility>

namespace tumbleyard {

DynamicTexture::DynamicTexture(Bitmap pixels) : Texture(pixels.width, pixels.height), _pixels(std::move(pixels)) {}

Bitmap& DynamicTexture::Edit(PixelRect region) {
    if (region.IsEmpty()) return _pixels;
    // Grows the pending area to cover both: 2 by 2 pixels at (0, 0) and at (6, 4) become 8 by 6 at
    // (0, 0).
    const PixelRect earlier = _changes.IsEmpty() ? region : _changes;
    const int left = std::min(region.x, earlier.x);
    const int top = std::min(region.y, earlier.y);
    const int right = std::max(region.x + region.width, earlier.x + earlier.width);
    const int bottom = std::max(region.y + region.height, earlier.y + earlier.height);
    _changes = {left, top, right - left, bottom - top};
    return _pixels;
}

PixelRect DynamicTexture::TakeChanges() const {
    return std::exchange(_changes, {});
}

}  // namespace tumbleyard
