#pragma once

#include <string>

#include "platform/runtime/runtime.h"

namespace tumbleyard {

// Opens a window and plays the project in it until the window is closed. Throws, with a one-line reason, when the game
// cannot start.
void RunOnDesktop(const std::string& title, const RuntimeOptions& options);

}  // namespace tumbleyard
