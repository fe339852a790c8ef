#pragma once

#include <span>

#include "platform/base/math.h"

namespace tumbleyard {

// Moves the centre of a view just far enough for the view's corners to lie within a polygon. On an axis where the
// view is larger than the polygon, it is centred.
Vec2 ConfineView(Vec2 centre, Vec2 halfSize, std::span<const Vec2> polygon);

}  // namespace tumbleyard
