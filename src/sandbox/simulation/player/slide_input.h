#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// The slide gesture with which puzzle levels are aimed.
class SlideInput : public Component {};

}  // namespace tumbleyard::Sandbox
