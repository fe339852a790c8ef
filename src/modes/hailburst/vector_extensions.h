#pragma once

#include "core/extensions/vector_extensions.h"

namespace tumbleyard::Hailburst {

// The core's helpers are the same ones.
namespace VectorExtensions = Core::VectorExtensions;

}  // namespace tumbleyard::Hailburst
