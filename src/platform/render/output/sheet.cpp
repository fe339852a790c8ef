#include "platform/render/output/sheet.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tumbleyard {
namespace {

constexpr int kSmallerCopies = 2;
// The side of the square that becomes one pixel of the smallest copy. Places and their rings are made of whole cells.
constexpr int kCell = 1 << kSmallerCopies;
// Moves to a smaller copy only when a picture is shown at almost half its size, which keeps it sharp.
constexpr float kDetailBias = -0.45f;

// SDL's renderer has no smaller copies of its own, so they are added through OpenGL where that is what it uses.
#define OPENGL(function) reinterpret_cast<decltype(&function)>(SDL_GL_GetProcAddress(#function))

int CellsFor(int pixels) {
    return (pixels + kCell - 1) / kCell;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.width / 2, bitmap.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* upper = &bitmap.At(2 * x, 2 * y);
            const Pixel* lower = upper + bitmap.width;
            const auto mean = [=](std::uint8_t Pixel::*of) {
                return static_cast<std::uint8_t>((upper[0].*of + upper[1].*of + lower[0].*of + lower[1].*of + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace

int Sheet::Footprint(int pixels) {
    return (CellsFor(pixels) + 2) * kCell;
}

Sheet::Sheet(SDL_Renderer* renderer, int width, int height)
    : _texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
               SDL_DestroyTexture),
      _width(width),
      _height(height),
      _skyline(width / kCell) {
    if (!_texture) throw std::runtime_error(std::string("Cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    _blendsPremultiplied = SDL_SetTextureBlendMode(Handle(), premultiplied) == 0;
    if (!_blendsPremultiplied) SDL_SetTextureBlendMode(Handle(), SDL_BLENDMODE_BLEND);

    SDL_RendererInfo info;
    _hasSmallerCopies = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
    if (_hasSmallerCopies) CreateSmallerCopies();
}

void Sheet::CreateSmallerCopies() {
    SDL_GL_BindTexture(Handle(), nullptr, nullptr);
    OPENGL(glTexParameteri)(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallerCopies);
    OPENGL(glTexParameteri)(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    OPENGL(glTexParameterf)(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kDetailBias);
    const auto define = [create = OPENGL(glTexImage2D)](int level, int width, int height) {
        create(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    };
    // Giving up the storage that SDL asked for first keeps the driver from holding it and the new one at once.
    define(0, 1, 1);
    for (int level = 0; level <= kSmallerCopies; ++level) define(level, _width >> level, _height >> level);
    SDL_GL_UnbindTexture(Handle());
}

Pixel Sheet::ForDevice(Pixel color) const {
    if (_blendsPremultiplied) return color;
    // Added light cannot be shown here; it becomes paint of about the same strength.
    const std::uint8_t alpha = std::max({color.r, color.g, color.b, color.a});
    if (alpha == 0) return color;
    const auto plain = [alpha](int value) { return static_cast<std::uint8_t>(value * 255 / alpha); };
    return {plain(color.r), plain(color.g), plain(color.b), alpha};
}

std::optional<PixelRect> Sheet::Reserve(int width, int height) {
    const int columns = Footprint(width) / kCell;
    const int rows = Footprint(height) / kCell;
    std::optional<int> bestColumn;
    int bestRow = _height / kCell - rows + 1;
    for (int column = 0; column + columns <= static_cast<int>(_skyline.size()); ++column) {
        if (_skyline[column] >= bestRow) continue;
        const int row = *std::max_element(_skyline.begin() + column, _skyline.begin() + column + columns);
        if (row >= bestRow) continue;
        bestRow = row;
        bestColumn = column;
    }
    if (!bestColumn) return std::nullopt;
    std::fill_n(_skyline.begin() + *bestColumn, columns, bestRow + rows);
    return PixelRect{(*bestColumn + 1) * kCell, (bestRow + 1) * kCell, width, height};
}

void Sheet::ReleaseAll() {
    std::fill(_skyline.begin(), _skyline.end(), 0);
}

void Sheet::Upload(const PixelRect& place, const Bitmap& picture, const PixelRect& part) {
    // Whole cells, and one more all round in case the part touches the edge that the ring repeats.
    const int left = (std::max(part.x, 0) / kCell - 1) * kCell;
    const int top = (std::max(part.y, 0) / kCell - 1) * kCell;
    const int right = (CellsFor(std::min(part.x + part.width, place.width)) + 1) * kCell;
    const int bottom = (CellsFor(std::min(part.y + part.height, place.height)) + 1) * kCell;
    if (right <= left || bottom <= top || picture.pixels.empty()) return;

    Bitmap block(right - left, bottom - top);
    for (int y = 0; y < block.height; ++y) {
        const Pixel* row = &picture.At(0, std::clamp(top + y, 0, picture.height - 1));
        for (int x = 0; x < block.width; ++x)
            block.At(x, y) = ForDevice(row[std::clamp(left + x, 0, picture.width - 1)]);
    }
    const SDL_Rect target{place.x + left, place.y + top, block.width, block.height};
    SDL_UpdateTexture(Handle(), &target, block.pixels.data(), block.width * static_cast<int>(sizeof(Pixel)));
    if (_hasSmallerCopies) UploadSmallerCopies(target.x, target.y, std::move(block));
}

void Sheet::UploadSmallerCopies(int x, int y, Bitmap block) {
    SDL_GL_BindTexture(Handle(), nullptr, nullptr);
    OPENGL(glPixelStorei)(GL_UNPACK_ROW_LENGTH, 0);
    const auto upload = OPENGL(glTexSubImage2D);
    for (int level = 1; level <= kSmallerCopies; ++level) {
        block = Halved(block);
        upload(GL_TEXTURE_2D, level, x >> level, y >> level, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
               block.pixels.data());
    }
    SDL_GL_UnbindTexture(Handle());
}

Affine Sheet::UvMapping(const PixelRect& place) const {
    const Vec2 size(_width, _height);
    return {Vec2(place.width, 0) / size, Vec2(0, -place.height) / size, Vec2(place.x, place.y + place.height) / size};
}

}  // namespace tumbleyard
