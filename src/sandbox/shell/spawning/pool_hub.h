#pragma once

#include <vector>

#include "platform/inject/container.h"

namespace tumbleyard {
class ObjectPool;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Hands out the pooled objects of the scene: bullets, effects, blood.
//
// Fields: pools (those to fill when the scene starts; any other is filled when it is first drawn from).
class PoolHub : public Component, public IStartUp {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    Object& Spawn(ObjectPool& pool, Vec2 point, float rotation = 0);
    void Despawn(ObjectPool& pool, Object& object);

private:
    void Prepare(ObjectPool& pool);

    std::vector<Ref<ObjectPool>> _pools;
    std::vector<const ObjectPool*> _prepared;
};

// Takes a pooled effect back to its pool after a while. Fields: pool, seconds (game time).
class ReturnToPool : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }

private:
    Ref<ObjectPool> _pool;
    float _seconds = 1;
};

}  // namespace tumbleyard::Sandbox
