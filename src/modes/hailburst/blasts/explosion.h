#pragma once

#include "modes/hailburst/composition/activable_component.h"
#include "platform/base/math.h"
#include "platform/inject/memory_pool.h"
#include "platform/physics/contact.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace tumbleyard {
class Collider;
class Fields;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class ExplosiveShotData;

class ExplosionPool;

// A blast that hurts the enemies within its trigger once, and stays a moment to be seen.
class Explosion : public ActivableComponent, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void Construct(ExplosionPool& explosionPool) { _explosionPool = &explosionPool; }
    void OnTriggerEnter(Collider& other) override;

    void Init(const ExplosiveShotData& data);
    int Damage() const { return _damage; }

private:
    Routine Blast();

    Ref<Collider> _collider2D;
    float _delay = 0;
    int _damage = 0;
    ExplosionPool* _explosionPool = nullptr;
};

// The explosions.
class ExplosionPool : public MemoryPool<Explosion> {
public:
    void Explode(Vec2 position, const ExplosiveShotData& data);
};

}  // namespace tumbleyard::Hailburst
