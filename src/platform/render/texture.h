#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/ref.h"

namespace tumbleyard {

// A colour in four bytes, with red, green and blue already multiplied by the opacity.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) {
        const auto unit = [](float value) { return value > 0 ? (value < 1 ? value : 1.f) : 0.f; };
        const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
        const float alpha = unit(color.a) * 255;
        return {byte(unit(color.r) * alpha), byte(unit(color.g) * alpha), byte(unit(color.b) * alpha), byte(alpha)};
    }
    bool operator==(const Pixel&) const = default;
};

// A block of pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// A picture that triangles can be painted with. Its pixels are asked for only when it is really shown.
//
// The renderer packs all but the largest textures into one atlas, so mixing them costs no draw calls.
class Texture : public Tracked {
public:
    Texture(int width, int height) : _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool SharesAtlas() const {
        return _width * _height <= kMaxSharedArea && _width <= kMaxSharedSide && _height <= kMaxSharedSide;
    }

    // Produces the whole picture afresh, which may mean decoding a file.
    virtual Bitmap ReadPixels() const = 0;
    // The part that has changed since the last call. For the renderer.
    virtual PixelRect TakeChanges() const { return {}; }

private:
    static constexpr int kMaxSharedArea = 600'000;
    static constexpr int kMaxSharedSide = 2000;

    int _width;
    int _height;
};

}  // namespace tumbleyard
