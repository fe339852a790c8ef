#pragma once

#include "sandbox/shell/windows/base_window.h"

namespace tumbleyard::Sandbox {

// The window of the object library.
class SandboxWindow : public BaseWindow {};

}  // namespace tumbleyard::Sandbox
