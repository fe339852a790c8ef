/*
 * Moves projectiles and settles what happens when they strike. A pooled Bullet waits for StartFly,
 * and its first contact deals damage, stamps the wound, may show an impact effect and returns it
 * to the pool. A Launch sets its body moving by itself as it awakes, with no pool or hit handling.
 */
#include "sandbox/simulation/guns/bullet.h"

#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/contracts/i_damagable.h"
#include "sandbox/simulation/health/stamp.h"

namespace tumbleyard::Sandbox {

void Bullet::Describe(Fields& fields) {
    fields.Required("pool", _pool);
    fields.Required("particlePool", _particlePool);
    fields.Required("speed", _speed);
    fields.Required("destructableData", _destructableData);
    fields.Required("stamp", _stamp);
    fields.Optional("damage", _damage);
}

void Bullet::Construct(PoolHub& poolHub) {
    _poolHub = poolHub;
}

void Bullet::StartFly() {
    // Takes the direction at the moment of the call, so the bullet has to be turned first.
    // Unrotated, a speed of 20 gives a velocity of (0, 20).
    GetObject().Get<Rigidbody>().SetVelocity(GetObject().Up() * static_cast<float>(_speed));
}

void Bullet::OnContactEnter(const Contact& contact) {
    // It has glanced on for the rest of the step, and the wound belongs where it struck.
    GetObject().SetPosition(contact.point);
    IDamagable* damagable = FindDamagable(contact.other);
    // The effect shows on things that take no damage, and on obstacles even when they do. It is
    // decided before the damage, so a hit that changes the layer cannot alter it.
    const bool showsImpact = !damagable || contact.other.GetObject().GetLayer() == GameLayers::OBSTACLE_LAYER;
    if (damagable) {
        // Passing false lets a body part wait for the stamp on the next line, so the damage has to
        // come before the stamp.
        damagable->ApplyDamage(_damage, GetObject(), false);
        _stamp->Execute(_destructableData, damagable->GetDestructableData());
    }
    if (showsImpact) _poolHub->Spawn(*_particlePool, contact.point);
    // Hidden in its pool, it hears of no further contact of this step.
    Despawn();
}

void Bullet::Despawn() {
    _poolHub->Despawn(*_pool, GetObject());
}

void Launch::Describe(Fields& fields) {
    fields.Required("speed", _speed);
    fields.Optional("spin", _spin);
}

void Launch::Awake() {
    auto& body = GetObject().Get<Rigidbody>();
    body.SetVelocity(GetObject().Up() * _speed);
    // The spin turns the body but not its path, as the velocity was fixed from the up direction at
    // launch.
    body.SetAngularVelocity(_spin);
}

}  // namespace tumbleyard::Sandbox
