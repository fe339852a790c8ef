#pragma once

#include <vector>

#include "platform/destruction/pixels/islands.h"
#include "platform/physics/shape.h"

namespace tumbleyard {

// Appends convex pieces, measured in pixels, that follow the island's outer edge to within `tolerance`.
// Holes are filled.
void TraceIsland(const Bitmap& picture, const Island& island, float tolerance, std::vector<Shape>& pieces);

}  // namespace tumbleyard
