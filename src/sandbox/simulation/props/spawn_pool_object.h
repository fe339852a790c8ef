#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class ObjectPool;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class PoolHub;

// Lets content take an object from a pool at its own place. Fields: objectPool. Operations: Spawn.
class SpawnPoolObject : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PoolHub& poolHub);
    void Spawn();

private:
    Ref<ObjectPool> _objectPool;
    Ref<PoolHub> _poolHub;
};

}  // namespace tumbleyard::Sandbox
