#pragma once

#include <vector>

#include "modes/hailburst/composition/activable_component.h"
#include "modes/hailburst/weapons/listing_pool.h"
#include "platform/base/math.h"
#include "platform/physics/contact.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace tumbleyard {
class Collider;
class Fields;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class IceExplosionPool;

// A splinter of an ice burst. It flies through platforms and ends on anything else.
class IceShard : public ActivableComponent, public TriggerListener {
public:
    void Awake() override { _startPosition = GetObject().LocalPosition(); }
    void Activate() override;
    void OnTriggerEnter(Collider& other) override;

    void Init(int damage, float speed);

private:
    void Update() override;

    float _speed = 0;
    int _damage = 0;
    Vec2 _startPosition;
};

// Throws its shards, and marks the enemies within its trigger as slowed for as long as it lasts.
class IceExplosion : public ActivableComponent, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void Construct(IceExplosionPool& iceExplosionPool) { _iceExplosionPool = &iceExplosionPool; }
    void Activate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Init(int damage, float speed, float delay, float slowingDownMultiplier);

private:
    Routine Burst();

    std::vector<Ref<IceShard>> _iceShards;
    IceExplosionPool* _iceExplosionPool = nullptr;
    float _delay = 0;
    float _slowingDownMultiplier = 0;
};

// The ice bursts, and the values that each is given.
class IceExplosionPool : public ListingPool<IceExplosion> {
public:
    void DeadlyIceExplosionOn(int damage, float speed, float delay, float slowingDownMultiplier);

private:
    void OnSpawned(IceExplosion& burst) override;

    int _damage = 0;
    float _speed = 0;
    float _delay = 0;
    float _slowingDownMultiplier = 0;
};

}  // namespace tumbleyard::Hailburst
