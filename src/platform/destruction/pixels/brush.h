#pragma once

#include <span>

#include "platform/destruction/sprite_stamp.h"
#include "platform/render/texture.h"

namespace tumbleyard {

// A stamp as it lies on one picture.
struct Brush {
    // What one application did.
    struct Effect {
        bool painted = false;
        bool cut = false;
    };

    // The pixels of the picture that it can reach; empty when it misses.
    PixelRect Reach(int width, int height) const;
    Effect Apply(Bitmap& picture) const;

    // From the stamp, a unit square around the origin, to the picture's pixels.
    Affine placement;
    // None is a disc.
    const Bitmap* shape = nullptr;
    StampPaint paint = StampPaint::Cut;
    Color color;
};

// Cuts a hairline wherever two seeds are equally near, and paints `edgeWidth` pixels on either side of it.
void CutCracks(Bitmap& picture, std::span<const Vec2> seeds, float edgeWidth, Color edgeColor);

}  // namespace tumbleyard
