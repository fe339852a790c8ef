#pragma once

#include <vector>

#include "platform/render/texture.h"

namespace tumbleyard {

// Fainter pixels are only the soft rim of a shape: they hold nothing together and weigh nothing.
inline bool IsSolid(Pixel pixel) {
    return pixel.a >= 64;
}

// A patch of solid pixels that hang together side by side.
struct Island {
    // Too small or thin to be a body of its own, when a pixel measures `pixelSize` units.
    bool IsSliver(float pixelSize) const;

    int area = 0;
    PixelRect box;
    // The column of the leftmost pixel in the top row.
    int firstColumn = 0;
};

// Finds the islands of a picture. It keeps its buffers from one search to the next.
class IslandMap {
public:
    void Survey(const Bitmap& picture);
    const std::vector<Island>& Islands() const { return _islands; }
    int TotalArea() const;

    // These take the picture that was surveyed. A copy is as large as the island's box.
    Bitmap Copy(const Bitmap& picture, size_t island) const;
    // The island goes with its soft rim, all within ErasedBy.
    void Erase(Bitmap& picture, size_t island) const;
    PixelRect ErasedBy(const Bitmap& picture, size_t island) const;

private:
    // Solid pixels in one row. `link` leads towards the first run of the same island.
    struct Run {
        int y;
        int begin;
        int end;
        size_t link;
        size_t island;
    };

    size_t FirstOfIsland(size_t run);
    void Measure();

    std::vector<Run> _runs;
    std::vector<Island> _islands;
};

}  // namespace tumbleyard
