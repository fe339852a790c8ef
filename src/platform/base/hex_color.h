#pragma once

#include <optional>
#include <string_view>

#include "platform/base/color.h"

namespace tumbleyard {

// Reads "#rrggbb" or "#rrggbbaa"; none for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace tumbleyard
