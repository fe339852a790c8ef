/*
 * Fills each object pool once, either at start-up or on its first Spawn, and passes objects in and
 * out of it. ReturnToPool releases its object by timer, directly to the pool and not through
 * PoolHub.
 */
#include "sandbox/shell/spawning/pool_hub.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

void PoolHub::Describe(Fields& fields) {
    fields.Optional("pools", _pools);
}

void PoolHub::Initialize() {
    for (ObjectPool* pool : _pools) Prepare(*pool);
}

Object& PoolHub::Spawn(ObjectPool& pool, Vec2 point, float rotation) {
    Prepare(pool);
    return pool.Get(point, rotation);
}

void PoolHub::Despawn(ObjectPool& pool, Object& object) {
    pool.Release(object);
}

void PoolHub::Prepare(ObjectPool& pool) {
    if (std::find(_prepared.begin(), _prepared.end(), &pool) != _prepared.end()) return;
    // Noted before Initialize, so that a Spawn from the same pool during the filling does not
    // start it again.
    _prepared.push_back(&pool);
    pool.Initialize(DIContainerRef::GetContainer());
}

void ReturnToPool::Describe(Fields& fields) {
    fields.Required("pool", _pool);
    fields.Required("seconds", _seconds);
}

void ReturnToPool::OnEnable() {
    // Each enabling starts a new countdown. OnDisable cancels it, so an object put back early is
    // not released again by an old call.
    CallAfter(_seconds, [this] { _pool->Release(GetObject()); });
}

}  // namespace tumbleyard::Sandbox
