#pragma once

#include "platform/scene/ref.h"

namespace tumbleyard::Sandbox {

class LevelConfig;

// Raised after a win.
struct CompleteLevelSignal {
    Ref<const Sandbox::LevelConfig> LevelConfig;
};

// Raised after the player has been brought back.
struct ReviveSignal {};

}  // namespace tumbleyard::Sandbox
