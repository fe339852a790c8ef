#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// Marks the collider of a level's background, where a tap creates things from the library.
class ScriptedBackground : public Component {};

}  // namespace tumbleyard::Sandbox
