/*
 * Sets of obstacle variants; a value-initialized field starts at the first name.
 */
#pragma once

namespace tumbleyard::Plinkard {

enum class ExplosiveType { Barrel, Dynamite, BigDynamite, Fireworks };
enum class RollingShapeType { Stone, Cylinder, Other };
enum class MovingType { Cycle, PingPong };

}  // namespace tumbleyard::Plinkard
