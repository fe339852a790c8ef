/*
 * Goes between PNG files and bitmaps through SDL surfaces, which free themselves on each path out,
 * exceptions included. Reading yields colours multiplied by their opacity; measuring takes the
 * size from the first 24 bytes without decoding the picture.
 */
#include "platform/render/png_file.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace tumbleyard::PngFile {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface, const std::string& file) {
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", file, SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

}  // namespace

PixelRect Measure(const std::string& file) {
    // A PNG opens with 8 bytes of signature, then the length and type of its first chunk, whose
    // data starts with the width and height, both big-endian.
    struct {
        char signature[8];
        char firstChunk[8];
        Uint32 width;
        Uint32 height;
    } header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
        !std::string_view(header.signature, sizeof header.signature).starts_with("\x89PNG")) {
        throw std::runtime_error(fmt::format("{} is missing or damaged; build again", file));
    }
    return {0, 0, static_cast<int>(SDL_SwapBE32(header.width)), static_cast<int>(SDL_SwapBE32(header.height))};
}

Bitmap Read(const std::string& file) {
    Surface image = Checked(IMG_Load(file.c_str()), file);
    if (image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image = Checked(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    }
    Bitmap bitmap(image->w, image->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by pitch, since a surface may pad them beyond the width.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel in = row[x];
            // Adding 127 rounds to nearest: 201 at opacity 128 gives 25855 / 255 = 101, where
            // plain division would give 100.
            const auto covered = [in](int value) { return static_cast<std::uint8_t>((value * in.a + 127) / 255); };
            bitmap.At(x, y) = {covered(in.r), covered(in.g), covered(in.b), in.a};
        }
    }
    return bitmap;
}

void Write(const Bitmap& bitmap, const std::string& file) {
    // Borrows the bitmap's pixels without copying, so the bitmap must outlive this surface; the
    // conversion only reads them.
    const Surface view =
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                   bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                file);
    const Surface opaque = Checked(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0), file);
    if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file, SDL_GetError()));
    }
}

}  // namespace tumbleyard::PngFile
