#pragma once

#include <span>

#include "platform/scene/component.h"

namespace tumbleyard {
class ObjectPool;
class ParticleSystem;
struct ParticleHit;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class SpawnObjects;

// Leaves a few splats where the drops of a blood effect land. Fields: splatParticles (the system beside it),
// objectPool.
class SplatParticles : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SpawnObjects& spawnObjects);
    void Awake() override;
    void OnEnable() override { _currentParticlesCount = 0; }

private:
    void OnParticleCollision(Object& other, std::span<const ParticleHit> hits);

    Ref<ParticleSystem> _splatParticles;
    Ref<ObjectPool> _objectPool;
    int _currentParticlesCount = 0;
    Ref<SpawnObjects> _spawnObjects;
};

}  // namespace tumbleyard::Sandbox
