/*
 * Names the side the hero faces, or None for neither.
 */
#pragma once

namespace tumbleyard::Hailburst {

enum class Side { Right, Left, None };

}  // namespace tumbleyard::Hailburst
