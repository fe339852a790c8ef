#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace tumbleyard {

using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// One texture of the graphics device, with room for many pictures.
//
// Each picture is ringed with copies of its edge, so that filtering brings in nothing of its neighbours, and has two
// halved copies that keep it from shimmering when it is shown small.
class Sheet {
public:
    // The room that a picture this wide or high takes up.
    static int Footprint(int pixels);

    // Throws std::runtime_error when the device refuses.
    Sheet(SDL_Renderer* renderer, int width, int height);

    SDL_Texture* Handle() const { return _texture.get(); }
    int Height() const { return _height; }
    // The colour as the device's blending needs it.
    Pixel ForDevice(Pixel color) const;

    // Where a picture of this size goes; none when the sheet is too full.
    std::optional<PixelRect> Reserve(int width, int height);
    void ReleaseAll();
    // Uploads `part` of the picture that has the given place.
    void Upload(const PixelRect& place, const Bitmap& picture, const PixelRect& part);
    // From a picture's own texture coordinates to the sheet's.
    Affine UvMapping(const PixelRect& place) const;

private:
    void CreateSmallerCopies();
    void UploadSmallerCopies(int x, int y, Bitmap block);

    SdlTexture _texture;
    int _width;
    int _height;
    bool _blendsPremultiplied = false;
    bool _hasSmallerCopies = false;
    // For each column of cells, how many cells are taken from the top.
    std::vector<int> _skyline;
};

}  // namespace tumbleyard
