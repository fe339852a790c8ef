#pragma once

#include "platform/render/texture.h"

namespace tumbleyard {

// A texture whose pixels its owner edits. Only the edited part is uploaded again.
class DynamicTexture : public Texture {
public:
    explicit DynamicTexture(Bitmap pixels);

    const Bitmap& Pixels() const { return _pixels; }
    // The pixels, for writing inside `region`. The bitmap must keep its size.
    Bitmap& Edit(PixelRect region);

    Bitmap ReadPixels() const override { return _pixels; }
    PixelRect TakeChanges() const override;

private:
    Bitmap _pixels;
    mutable PixelRect _changes;
};

}  // namespace tumbleyard
