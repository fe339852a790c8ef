/*
 * Runs pooled ice bursts that slow enemies inside their trigger and send out shards that do
 * damage. The pool keeps the current settings and hands them to each burst it spawns, which passes
 * damage and speed on to its shards. A routine ends the burst after its delay and offers it back
 * to the pool.
 */
#include "modes/hailburst/blasts/ice_explosion.h"

#include "modes/hailburst/debug/debuger.h"
#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/levels/level_markers.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void IceShard::Init(int damage, float speed) {
    _damage = damage;
    _speed = speed;
}

void IceShard::Activate() {
    ActivableComponent::Activate();
    // Shards are used again with their burst, so each one has to go back to its start.
    GetObject().SetLocalPosition(_startPosition);
}

void IceShard::Update() {
    Object& shard = GetObject();
    // The shard's own rotation sets its course.
    shard.SetPosition(shard.Position() + shard.Right() * _speed * Time().Delta());
}

void IceShard::OnTriggerEnter(Collider& other) {
    const Object& object = other.GetObject();
    Debuger::Log(object.Name());
    if (EnemyBase* enemy = object.Find<EnemyBase>()) enemy->TryDamage(_damage);
    // Platforms let a shard through; whatever else it touches, an enemy included, ends it.
    if (!object.Find<Platform>()) Deactivate();
}

void IceExplosion::Describe(Fields& fields) {
    fields.Required("iceShards", _iceShards);
}

void IceExplosion::Init(int damage, float speed, float delay, float slowingDownMultiplier) {
    _delay = delay;
    _slowingDownMultiplier = slowingDownMultiplier;
    for (IceShard* shard : _iceShards) shard->Init(damage, speed);
}

void IceExplosion::Activate() {
    Debuger::Log("Activate");
    ActivableComponent::Activate();
    for (IceShard* shard : _iceShards) shard->Activate();
    StartRoutine(Burst());
}

Routine IceExplosion::Burst() {
    co_await Seconds(_delay);
    // Stops the shards that hit nothing and are still flying.
    for (IceShard* shard : _iceShards) shard->Deactivate();
    _iceExplosionPool->TryRelease(*this);
}

void IceExplosion::OnTriggerEnter(Collider& other) {
    Debuger::Log(other.Whereabouts());
    if (EnemyBase* enemy = other.GetObject().Find<EnemyBase>()) {
        Debuger::Log("IceExplosion");
        enemy->SlowingDownOn(_slowingDownMultiplier);
    }
}

void IceExplosion::OnTriggerExit(Collider& other) {
    if (EnemyBase* enemy = other.GetObject().Find<EnemyBase>()) enemy->SlowingDownOff();
}

void IceExplosionPool::DeadlyIceExplosionOn(int damage, float speed, float delay, float slowingDownMultiplier) {
    _damage = damage;
    _speed = speed;
    _delay = delay;
    _slowingDownMultiplier = slowingDownMultiplier;
    // Bursts already out take the new values too, but a wait that has begun in Burst keeps its old
    // delay. Inactive ones get theirs on spawning.
    for (IceExplosion* burst : Items())
        if (burst->GetObject().IsActiveSelf()) burst->Init(damage, speed, delay, slowingDownMultiplier);
}

void IceExplosionPool::OnSpawned(IceExplosion& burst) {
    // Must precede Activate, which starts the routine that reads the delay and sets the shards
    // flying.
    burst.Init(_damage, _speed, _delay, _slowingDownMultiplier);
    burst.Activate();
}

}  // namespace tumbleyard::Hailburst
