#pragma once

#include "platform/scene/layers.h"

namespace tumbleyard::Sandbox {

// The layers that code tests and sets; project.yaml gives the same numbers their names.
namespace GameLayers {

constexpr int CHARACTER_LAYER = 6;
constexpr int GROUND_LAYER = 9;
constexpr int VEHICLE_LAYER = 10;
constexpr int INTERACTION_LAYER = 11;
constexpr int INTERACTION_TRIGGER_LAYER = 12;
constexpr int WEAPON_LAYER = 14;
constexpr int PROJECTILE_LAYER = 15;
constexpr int ENEMY_CHARACTER_LAYER = 16;
constexpr int DAMAGE_WEAPON_LAYER = 17;
constexpr int CHARACTER_DESTRUCTION_LAYER = 19;
constexpr int OBSTACLE_LAYER = 23;

constexpr LayerMask CHARACTER_MASK = LayerMask::Of({CHARACTER_LAYER});
constexpr LayerMask GROUND_MASK = LayerMask::Of({GROUND_LAYER});
constexpr LayerMask VEHICLE_MASK = LayerMask::Of({VEHICLE_LAYER});
constexpr LayerMask INTERACTION_MASK = LayerMask::Of({INTERACTION_LAYER});
constexpr LayerMask INTERACTION_TRIGGER_MASK = LayerMask::Of({INTERACTION_TRIGGER_LAYER});
constexpr LayerMask WEAPON_MASK = LayerMask::Of({WEAPON_LAYER});
constexpr LayerMask PROJECTILE_MASK = LayerMask::Of({PROJECTILE_LAYER});
constexpr LayerMask ENEMY_CHARACTER_MASK = LayerMask::Of({ENEMY_CHARACTER_LAYER});
constexpr LayerMask DAMAGE_WEAPON_MASK = LayerMask::Of({DAMAGE_WEAPON_LAYER});
constexpr LayerMask CHARACTER_DESTRUCTION_MASK = LayerMask::Of({CHARACTER_DESTRUCTION_LAYER});
constexpr LayerMask OBSTACLEN_MASK = LayerMask::Of({OBSTACLE_LAYER});

}  // namespace GameLayers

namespace GameTags {

// Marks a body part that has been torn off.
constexpr const char* DEAD = "Dead";

}  // namespace GameTags

}  // namespace tumbleyard::Sandbox
