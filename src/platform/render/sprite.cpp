/*
 * Works out a sprite's world-unit bounds from its shape, and reads its pixels from the image file
 * on each request.
 */
#include "platform/render/sprite.h"

#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/png_file.h"

namespace tumbleyard {

Sprite::Sprite(std::string id, const Shape& shape, std::string imageFile, int width, int height)
    : Texture(width, height), _shape(shape), _id(std::move(id)), _imageFile(std::move(imageFile)) {
    const Vec2 size = shape.pixelSize / shape.pixelsPerUnit;
    // Puts the pivot at the origin: 200 by 100 pixels at 100 per unit with a centred pivot span -1
    // to 1 and -0.5 to 0.5.
    _bounds = {-shape.pivot * size, (1.f - shape.pivot) * size};
}

Bitmap Sprite::ReadPixels() const {
    try {
        Bitmap bitmap = PngFile::Read(_imageFile);
        if (bitmap.width == Width() && bitmap.height == Height()) return bitmap;
        Log::Error(_imageFile + " has changed its size while the game was running");
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
    // A failed read still yields a bitmap of the promised size.
    constexpr Pixel kMagenta{255, 0, 255, 255};
    return {Width(), Height(), kMagenta};
}

}  // namespace tumbleyard
