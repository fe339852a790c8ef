/*
 * Turns the collisions of a particle system into blood splats, a limited number for each time the
 * component is enabled. Awake subscribes to the collision event, and the handler spawns splats
 * through the object pool until the running count, which OnEnable resets, shuts it off.
 */
#include "sandbox/simulation/health/splat_particles.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "platform/particles/particle_system.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/shell/spawning/splat.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr int kMaxParticles = 1;
constexpr size_t kMaxSplatsAtOnce = 3;

}  // namespace

void SplatParticles::Describe(Fields& fields) {
    fields.Optional("splatParticles", _splatParticles);
    fields.Required("objectPool", _objectPool);
}

void SplatParticles::Construct(SpawnObjects& spawnObjects) {
    _spawnObjects = spawnObjects;
}

void SplatParticles::Awake() {
    if (!_splatParticles) _splatParticles = GetObject().Get<ParticleSystem>();
    _splatParticles->OnCollision.Add(this, &SplatParticles::OnParticleCollision);
}

void SplatParticles::OnParticleCollision(Object&, std::span<const ParticleHit> hits) {
    // Tested once per callback, before its hits are counted: one hit and then a callback of three
    // leave 4 splats, and later callbacks return here.
    if (_currentParticlesCount > kMaxParticles) return;
    for (const ParticleHit& hit : hits.first(std::min(hits.size(), kMaxSplatsAtOnce))) {
        ++_currentParticlesCount;
        _spawnObjects->CreateBlood(*_objectPool, hit.point).Get<Splat>().Initialize(SplatLocation::Foreground);
    }
}

}  // namespace tumbleyard::Sandbox
