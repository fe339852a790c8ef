#pragma once

#include <span>

#include "platform/base/math.h"

namespace tumbleyard {

// Shares a weight of 1 among `points` by how near `at` is to each. On a point, that point has it all; the shares
// change smoothly in between and hold beyond the outermost points.
void BlendWeights(std::span<const Vec2> points, Vec2 at, std::span<float> weights);

}  // namespace tumbleyard
