/*
 * Passes a spawn request for the configured pool to the hub, at this object's position. Construct
 * supplies the hub, so it must have run before content triggers Spawn.
 */
#include "sandbox/simulation/props/spawn_pool_object.h"

#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "sandbox/shell/spawning/pool_hub.h"

namespace tumbleyard::Sandbox {

void SpawnPoolObject::Describe(Fields& fields) {
    fields.Required("objectPool", _objectPool);
    fields.Operation("Spawn", &SpawnPoolObject::Spawn);
}

void SpawnPoolObject::Construct(PoolHub& poolHub) {
    _poolHub = poolHub;
}

void SpawnPoolObject::Spawn() {
    _poolHub->Spawn(*_objectPool, GetObject().Position());
}

}  // namespace tumbleyard::Sandbox
