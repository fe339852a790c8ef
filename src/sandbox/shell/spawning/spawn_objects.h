#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class ObjectPool;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class Pool;
class PoolHub;

// Creates things in the scene and files them under their containers. Fields: bloodsParent, particlesParent.
class SpawnObjects : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Pool& pool, PoolHub& poolHub);

    Object& CreateBlood(ObjectPool& pool, Vec2 point, float rotation = 0);
    // The template needs a ParticleSystem, which is started.
    Object& CreateParticle(const Template<>& original, Vec2 point, Object* parent = nullptr);

    Ref<Object> BloodsParent;
    Ref<Object> ParticlesParent;

private:
    Ref<Pool> _pool;
    Ref<PoolHub> _poolHub;
};

}  // namespace tumbleyard::Sandbox
