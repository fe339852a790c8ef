#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/math.h"

// Polygons, given by their corners either way round.
namespace tumbleyard {

// Negative for a polygon that runs clockwise.
float SignedArea(std::span<const Vec2> polygon);
bool CrossesItself(std::span<const Vec2> polygon);
// Anticlockwise triangles that cover a polygon that does not cross itself; none when it has no area.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon);

}  // namespace tumbleyard
