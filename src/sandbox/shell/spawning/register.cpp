/*
 * Adds the spawning types to the registry in a single call. A type is covered by this function
 * only while it stands in the template list, so a new one needs both its header and an entry.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/spawning/hand.h"
#include "sandbox/shell/spawning/library_game_objects.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "sandbox/shell/spawning/self_destruction.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/shell/spawning/splat.h"

namespace tumbleyard::Sandbox {

void RegisterSpawningTypes(TypeRegistry& types) {
    types.Add<AutoDestroyByTime, DestroyParticleObject, Hand, LibraryGameObjects, Pool, PoolHub, ReturnToPool,
              SpawnObjects, Splat>();
}

}  // namespace tumbleyard::Sandbox
