#include "sandbox/shell/spawning/spawn_objects.h"

#include "platform/content/fields.h"
#include "platform/particles/particle_system.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

void SpawnObjects::Describe(Fields& fields) {
    fields.Required("bloodsParent", BloodsParent);
    fields.Required("particlesParent", ParticlesParent);
}

void SpawnObjects::Construct(Pool& pool, PoolHub& poolHub) {
    _pool = pool;
    _poolHub = poolHub;
}

Object& SpawnObjects::CreateBlood(ObjectPool& pool, Vec2 point, float rotation) {
    Object& blood = _poolHub->Spawn(pool, point, rotation);
    blood.SetParent(BloodsParent);
    return blood;
}

Object& SpawnObjects::CreateParticle(const Template<>& original, Vec2 point, Object* parent) {
    Object& particle = DIContainerRef::GetContainer().Instantiate(original, {.position = point, .rotation = 0.f});
    particle.SetParent(parent ? parent : ParticlesParent.Get());
    particle.Get<ParticleSystem>().Play();
    _pool->AddParticleInPool(particle);
    return particle;
}

}  // namespace tumbleyard::Sandbox
