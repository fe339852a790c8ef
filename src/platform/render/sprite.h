#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace tumbleyard {

// The widths of the four edges of a sprite that keep their size when it is sliced.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// A piece of art. Components hold a `const Sprite*`, which content gives as the path of an SVG without its extension
// (a file with such a field includes sprite_field.h).
//
// The root of the SVG has a `width` and a `height`, and may have:
//   data-pixels-per-unit="100"   how many of its pixels make one world unit
//   data-pivot="0.5 0.5"         the point that sits on the object, as fractions from the bottom left
//   data-border="0 0 0 0"        left, bottom, right and top edge for slicing, in its pixels
//   data-raster-scale="2"        texture pixels for each of its pixels; by default less for large art
class Sprite : public Texture {
public:
    struct Shape {
        Vec2 pixelSize;
        float pixelsPerUnit = 100;
        Vec2 pivot{0.5f, 0.5f};
        Border border;
    };

    Sprite(std::string id, const Shape& shape, std::string imageFile, int width, int height);

    const std::string& Id() const { return _id; }
    // In the pixels of the SVG. Width() and Height() are those of the texture, which is usually finer.
    Vec2 PixelSize() const { return _shape.pixelSize; }
    const Border& PixelBorder() const { return _shape.border; }
    float PixelsPerUnit() const { return _shape.pixelsPerUnit; }
    Vec2 Pivot() const { return _shape.pivot; }
    // In world units; the bounds lie around the pivot.
    Vec2 Size() const { return _bounds.Size(); }
    const Rect& Bounds() const { return _bounds; }

    Bitmap ReadPixels() const override;

private:
    Rect _bounds;
    Shape _shape;
    std::string _id;
    std::string _imageFile;
};

}  // namespace tumbleyard
