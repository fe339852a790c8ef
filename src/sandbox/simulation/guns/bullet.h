#pragma once

#include "platform/physics/contact.h"

namespace tumbleyard {
class ObjectPool;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class DestructableData;
class PoolHub;
class Stamp;

// A pooled projectile that flies straight until it meets something solid. It needs a Rigidbody on its object.
//
// Fields: pool (its own), particlePool (the impact effect), speed, destructableData, stamp, damage (a gun sets its
// own).
class Bullet : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Construct(PoolHub& poolHub);
    void OnContactEnter(const Contact& contact) override;

    // Along its own up direction.
    void StartFly();
    void SetupDamage(int damage) { _damage = damage; }
    void Despawn();

private:
    Ref<ObjectPool> _pool;
    Ref<ObjectPool> _particlePool;
    int _speed = 0;
    Ref<const DestructableData> _destructableData;
    Ref<Stamp> _stamp;
    int _damage = 0;
    Ref<PoolHub> _poolHub;
};

// Sends the body on its object off along its own up direction, for missiles that nobody starts. Fields: speed, spin.
class Launch : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    float _speed = 0;
    float _spin = 0;
};

}  // namespace tumbleyard::Sandbox
