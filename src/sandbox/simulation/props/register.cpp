/*
 * Adds the prop components to the type registry that it is given. A new prop type has to be put in
 * one of these lists to be registered along with them.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/props/destructible_obstacle.h"
#include "sandbox/simulation/props/disable_collision.h"
#include "sandbox/simulation/props/environment_object.h"
#include "sandbox/simulation/props/explosion_object.h"
#include "sandbox/simulation/props/spawn_pool_object.h"

namespace tumbleyard::Sandbox {

void RegisterPropTypes(TypeRegistry& types) {
    types.Add<EnvironmentObject, ExplosionObject, DestructibleObstacle, ObstacleDestructiblePart>();
    types.Add<SpawnPoolObject, DisableCollision>();
}

}  // namespace tumbleyard::Sandbox
